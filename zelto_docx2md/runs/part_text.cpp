#include "zelto_docx2md/runs/part_text.hpp"

#include "zelto_docx2md/runs/raw_text.hpp"
#include "zelto_docx2md/runs/run_reader.hpp"

namespace zelto::docx2md {

std::u32string part_raw_text(XmlSpan part, RunVariant variant, const Form& frm)
{
    // Read before the numbering and footnote tables exist.
    const RunReaderTables tables{frm};
    RunsRead runs = get_chars_data(part, variant, tables);
    return get_raw_text(runs.chars_data, frm);
}

} // namespace zelto::docx2md
