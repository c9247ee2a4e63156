// For every part our own converter writes and the reading examines, the parser's canonical lines are
// exactly the lines that cutting the text at its tags gives: the canonical
// form is our writer's form.
#include "../support/run_program.hpp"
#include "common/ooxml/package_reader.hpp"
#include "zelto_docx2md/xml/canonical_lines.hpp"
#include "zelto_docx2md/xml/literal_lines.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::string> texts(const zelto::docx2md::XmlLines& lines)
{
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.emplace_back(line.text());
    return out;
}

std::vector<std::string> sample_documents()
{
    std::vector<std::string> files{ZELTO_SOURCE_DIR "/examples/contract.md"};
    for (const auto& entry : std::filesystem::directory_iterator(ZELTO_SOURCE_DIR "/tests/fuzz/corpus_md2docx"))
        files.push_back(entry.path().string());
    return files;
}

TEST(CanonicalOracle, OurPartsReadAsTheirLiteralLines)
{
    TempDir folder;
    int parts_compared = 0;
    for (const std::string& md : sample_documents()) {
        const std::string docx = folder / "out.docx";
        std::filesystem::remove(docx);
        const ProgramRun run = run_program(ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx", {md, docx}, {});
        if (run.exit_status != 0)
            continue; // inputs the converter refuses have no parts to compare
        const auto package = zelto::ooxml::PackageReader::open(docx);
        for (const std::string& part : package.part_names()) {
            // The parts the reading examines (settings and the application's
            // properties are never read).
            if (!part.starts_with("word/") || part == "word/settings.xml"
                || (!part.ends_with(".xml") && !part.ends_with(".rels")))
                if (part != "docProps/core.xml" && part != "_rels/.rels")
                    continue;
            const std::string xml = package.read(part);
            const auto canonical = zelto::docx2md::canonical_lines(xml);
            ASSERT_TRUE(canonical) << md << ": " << part;
            EXPECT_EQ(texts(*canonical), texts(zelto::docx2md::literal_lines(xml))) << md << ": " << part;
            ++parts_compared;
        }
    }
    EXPECT_GT(parts_compared, 100);
}

} // namespace
