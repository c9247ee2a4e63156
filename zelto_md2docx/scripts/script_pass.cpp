#include "zelto_md2docx/scripts/script_pass.hpp"

#include "zelto_md2docx/inline/track_change.hpp"
#include "zelto_md2docx/scripts/script_statements.hpp"

#include "common/text.hpp"

#include <string>
#include <string_view>

namespace zelto::md2docx {

namespace {

constexpr int lowest_level = 0;
constexpr int highest_level = 9;
// What the scripts of one level may print in all: each value is bounded,
// but a short script printing a long value many times, or printing scripts
// for the next level that do the same, would otherwise exhaust memory.
constexpr size_t max_printed_per_level = 10'000'000;
// Inside a formula these are the formula's own braces.
constexpr std::u32string_view plain_opener = U"{{";
constexpr std::u32string_view plain_closer = U"}}";

std::vector<const MdLine*> lines_with_brace(const std::vector<MdLine>& lines)
{
    std::vector<const MdLine*> braced;
    for (const MdLine& line : lines)
        if (line.text.find(U'{') != std::u32string::npos)
            braced.push_back(&line);
    return braced;
}

// What one level's pass carries from line to line.
class LevelPass {
public:
    LevelPass(int level, ScriptVariables& variables)
        : variables_(variables),
          numbered_opener_{U'{', static_cast<char32_t>(U'0' + level), U'{'},
          numbered_closer_{U'}', static_cast<char32_t>(U'0' + level), U'}'},
          has_plain_markers_(level == 1)
    {
    }

    void run(MdLine& line)
    {
        const std::u32string& text = line.text;
        std::u32string collected;
        // The text since the last marker is a view: most lines hold no
        // script and are left as they are, without a copy.
        size_t pending_begin = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            std::u32string_view pending(text.data() + pending_begin, i + 1 - pending_begin);
            follow_track_change(text[i]);
            follow_formula(text, i + 1, pending);
            if (!in_script_) {
                if (const size_t length = marker_length(text, i + 1, pending, numbered_opener_, plain_opener)) {
                    pending.remove_suffix(length);
                    collected += pending;
                    pending_begin = i + 1;
                    in_script_ = true;
                }
            } else if (const size_t length = marker_length(text, i + 1, pending, numbered_closer_, plain_closer)) {
                pending.remove_suffix(length);
                collected += execute(pending, line);
                pending_begin = i + 1;
                in_script_ = false;
            }
        }
        if (pending_begin == 0 && !in_script_)
            return;
        // Each line of a long script runs as a script of its own.
        const std::u32string_view pending = std::u32string_view(text).substr(pending_begin);
        if (in_script_)
            collected += execute(pending, line);
        else
            collected += pending;
        line.text = std::move(collected);
    }

    // Without an opener of this level anywhere no script runs, and the pass
    // would leave every line as it is.
    bool finds_opener(const std::vector<const MdLine*>& lines) const
    {
        for (const MdLine* line : lines)
            if (line->text.find(numbered_opener_) != std::u32string::npos ||
                (has_plain_markers_ && line->text.find(plain_opener) != std::u32string::npos))
                return true;
        return false;
    }

private:
    // Runs of "-", "+", "<" and ">" open and close tracked changes as in the
    // paragraphs that the lines will make.
    void follow_track_change(char32_t c)
    {
        if (c != U'-' && c != U'+' && c != U'>' && c != U'<') {
            change_run_.clear();
            return;
        }
        change_run_.push_back(c);
        if (track_ == TrackChange::none && change_run_ == U"->")
            track_ = TrackChange::deletion;
        else if (track_ == TrackChange::deletion && change_run_ == U"<-")
            track_ = TrackChange::none;
        else if (track_ == TrackChange::none && change_run_ == U"+>")
            track_ = TrackChange::insertion;
        else if (track_ == TrackChange::insertion && change_run_ == U"<+")
            track_ = TrackChange::none;
        if (change_run_ == U"---" || change_run_ == U"+++" || change_run_ == U">>>" || change_run_ == U"<<<")
            change_run_.clear();
    }

    void follow_formula(std::u32string_view text, size_t end, std::u32string_view pending)
    {
        if (ends_with_unescaped(text, end, pending, U"\\["))
            in_formula_ = true;
        else if (ends_with_unescaped(text, end, pending, U"\\]"))
            in_formula_ = false;
    }

    static bool ends_with_unescaped(std::u32string_view text, size_t end, std::u32string_view pending,
                                    std::u32string_view marker)
    {
        return pending.ends_with(marker) && common::is_unescaped(text, end - marker.size());
    }

    // The length of the opener or closer that the pending text ends with, or 0.
    size_t marker_length(std::u32string_view text, size_t end, std::u32string_view pending,
                         std::u32string_view numbered, std::u32string_view plain) const
    {
        if (ends_with_unescaped(text, end, pending, numbered))
            return numbered.size();
        if (has_plain_markers_ && !in_formula_ && ends_with_unescaped(text, end, pending, plain))
            return plain.size();
        return 0;
    }

    // A script inside a tracked deletion prints into the deleted text, but
    // what it assigns is undone.
    std::u32string execute(std::u32string_view script, MdLine& line)
    {
        std::u32string printed;
        if (track_ != TrackChange::deletion) {
            printed = execute_script(script, variables_, line);
        } else {
            ScriptVariables kept = variables_;
            printed = execute_script(script, variables_, line);
            variables_ = std::move(kept);
        }
        printed_ += printed.size();
        if (printed_ <= max_printed_per_level)
            return printed;
        line.append_warning_message(U"※ 警告: 「" + std::u32string(script) + U"」は大きすぎて計算できません");
        return U"〓";
    }

    ScriptVariables& variables_;
    const std::u32string numbered_opener_;
    const std::u32string numbered_closer_;
    const bool has_plain_markers_;
    TrackChange track_ = TrackChange::none;
    std::u32string change_run_;
    bool in_formula_ = false;
    bool in_script_ = false;
    size_t printed_ = 0;
};

} // namespace

void run_scripts(std::vector<MdLine>& lines)
{
    ScriptVariables variables = initial_script_variables();
    // Only a line with a brace may hold an opener of any level: the others
    // are read once, not once a level. A pass that runs may print openers.
    std::vector<const MdLine*> braced_lines = lines_with_brace(lines);
    for (int level = lowest_level; level <= highest_level; ++level) {
        LevelPass pass(level, variables);
        if (!pass.finds_opener(braced_lines))
            continue;
        for (auto& line : lines)
            pass.run(line);
        braced_lines = lines_with_brace(lines);
    }
}

} // namespace zelto::md2docx
