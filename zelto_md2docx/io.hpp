#pragma once
// The files of one conversion: the input as given and as used, its lines,
// the output name, and the Word document under construction.

#include "common/ooxml/document.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelto::md2docx {

class Form;

// The input and output names, the input's lines and the Word document being built.
class IO {
public:
    // Checks the input name and reads the file into `formal_md_lines`.
    void read_md_file(const std::string& md_file);

    // A new Word document with the page, styles, header, footer and line
    // numbers of the settled form; pictures in the header and footer are also
    // looked for in `md_folder`.
    static std::unique_ptr<ooxml::Document> get_ms_doc(const Form& frm, const std::filesystem::path& md_folder = {});

    // Settles and checks the output name; 0 when it may be written, else the
    // exit status of the failed check (whose message has been printed).
    int set_docx_file(const std::string& docx_file);
    // Backs up any previous file and writes `ms_doc`.
    void save_docx_file() const;

    std::string inputed_md_file;
    std::string md_file;
    std::string inputed_docx_file;
    std::string docx_file;
    std::vector<std::u32string> formal_md_lines; // kept to make the raw paragraphs again for a later build
    std::unique_ptr<ooxml::Document> ms_doc;
};

} // namespace zelto::md2docx
