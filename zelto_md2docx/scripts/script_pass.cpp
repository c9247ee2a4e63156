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
// Inside a formula these are the formula's own braces.
constexpr std::u32string_view plain_opener = U"{{";
constexpr std::u32string_view plain_closer = U"}}";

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
        std::u32string pending;
        for (size_t i = 0; i < text.size(); ++i) {
            pending.push_back(text[i]);
            follow_track_change(text[i]);
            follow_formula(text, i + 1, pending);
            if (!in_script_) {
                if (const size_t length = marker_length(text, i + 1, pending, numbered_opener_, plain_opener)) {
                    pending.resize(pending.size() - length);
                    collected += pending;
                    pending.clear();
                    in_script_ = true;
                }
            } else if (const size_t length = marker_length(text, i + 1, pending, numbered_closer_, plain_closer)) {
                pending.resize(pending.size() - length);
                collected += execute(pending, line);
                pending.clear();
                in_script_ = false;
            }
        }
        // Each line of a long script runs as a script of its own.
        collected += in_script_ ? execute(pending, line) : pending;
        line.text = std::move(collected);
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
        if (track_ != TrackChange::deletion)
            return execute_script(script, variables_, line);
        ScriptVariables kept = variables_;
        std::u32string printed = execute_script(script, variables_, line);
        variables_ = std::move(kept);
        return printed;
    }

    ScriptVariables& variables_;
    const std::u32string numbered_opener_;
    const std::u32string numbered_closer_;
    const bool has_plain_markers_;
    TrackChange track_ = TrackChange::none;
    std::u32string change_run_;
    bool in_formula_ = false;
    bool in_script_ = false;
};

} // namespace

void run_scripts(std::vector<MdLine>& lines)
{
    ScriptVariables variables = initial_script_variables();
    for (int level = lowest_level; level <= highest_level; ++level) {
        LevelPass pass(level, variables);
        for (auto& line : lines)
            pass.run(line);
    }
}

} // namespace zelto::md2docx
