// The pair's acceptance test: md0 → docx1 → md1 → docx2 → md2 for the
// bundled example and sample legal documents. The Markdown settles after one
// trip (md1 = md2), and md0 and md1 make the same Word document: the same
// paragraphs with the same texts, runs, numbering, spacing and indents.
#include "../support/run_program.hpp"
#include "comparable_body.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

const std::string md2docx = ZELTO_BINARY_DIR "/zelto_md2docx/zelto_md2docx";
const std::string docx2md = ZELTO_BINARY_DIR "/zelto_docx2md/zelto_docx2md";

struct Sample {
    const char* name;
    const char* path; // from the source folder
};

std::string without_time_stamps(const std::string& md)
{
    std::string kept;
    std::istringstream lines(md);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("作成時:") && !line.starts_with("更新時:"))
            kept += line + "\n";
    return kept;
}

class SampleRoundTrip : public ::testing::TestWithParam<Sample> {};

TEST_P(SampleRoundTrip, SettlesAfterOneTripAndKeepsTheDocument)
{
    // Each trip in a folder of its own under the same names, so that the
    // picture references (named after the media folder) can be compared.
    const Sample sample = GetParam();
    TempDir folder;
    for (const char* trip : {"0", "1", "2"})
        std::filesystem::create_directory(folder / trip);
    const std::filesystem::path source = std::filesystem::path(ZELTO_SOURCE_DIR) / sample.path;
    std::filesystem::copy_file(source, folder / "0/doc.md");
    const bool has_picture = read_file(source).find("](pictures/seal.png)") != std::string::npos;
    if (has_picture)
        std::filesystem::copy(source.parent_path() / "pictures", folder / "0/pictures");

    std::string messages;
    const auto run = [&](const std::string& program, const std::string& from, const std::string& to) {
        const ProgramRun done = run_program(program, {folder / from, folder / to}, {});
        EXPECT_EQ(done.exit_status, 0) << from << " → " << to << "\n" << done.out << done.err;
        if (program == docx2md)
            messages += done.out + done.err;
    };
    run(md2docx, "0/doc.md", "0/doc.docx");
    run(docx2md, "0/doc.docx", "1/doc.md");
    run(md2docx, "1/doc.md", "1/doc.docx");
    run(docx2md, "1/doc.docx", "2/doc.md");

    EXPECT_EQ(messages, "") << "the reading of our own documents gave messages";
    const std::string md1 = without_time_stamps(read_file(folder / "1/doc.md"));
    EXPECT_EQ(md1, without_time_stamps(read_file(folder / "2/doc.md")));
    EXPECT_EQ(comparable_body(folder / "0/doc.docx"), comparable_body(folder / "1/doc.docx"))
        << "md0 and md1 make different documents; md1:\n" << md1;
    if (has_picture) {
        EXPECT_EQ(read_file(folder / "1/doc/seal.png"), read_file(folder / "0/pictures/seal.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip,
                         ::testing::Values(Sample{"contract", "examples/contract.md"},
                                           Sample{"complaint", "tests/samples/complaint.md"},
                                           Sample{"statute", "tests/samples/statute.md"},
                                           Sample{"judgement", "tests/samples/judgement.md"},
                                           Sample{"formulas", "tests/samples/formulas.md"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
