/*
 * Cancels or isolates font revisers that cross paragraph boundaries. Each paragraph holds
 * head_font_revisers and tail_font_revisers, and get_partner gives the other half of a pair.
 * run_font_revisers_on removes a tail and the matching head of the next present paragraph, so the
 * decoration runs on. isolate_spanning_font_revisers cancels a pair at each boundary only when
 * neither text uses the decorator unpaired, then moves leftover unpaired revisers onto their own
 * pre-text or post-text line. has_unescaped_decorator masks longer look-alikes before searching,
 * so "*" is not found inside "**".
 */
#include "zelto_docx2md/passes/spanning_font_revisers.hpp"

#include "common/text.hpp"
#include "zelto_docx2md/runs/font_decorator.hpp"

#include <algorithm>
#include <map>

namespace zelto::docx2md {

namespace {

using Revisers = std::vector<std::u32string>;

// Replaces a masked look-alike with a single character, so no search can match inside it or across
// its edges.
constexpr char32_t PLACEHOLDER = U'\uFFFC';

// Longer decorators that contain the searched one, longest first.
const std::vector<std::u32string_view>& look_alikes(std::u32string_view decorator)
{
    // Longest first matters. For "->", masking "---" before "--" turns "---" into one placeholder
    // instead of a placeholder plus a stray "-".
    static const std::map<std::u32string_view, std::vector<std::u32string_view>, std::less<>> table{
        {U"*", {U"**"}},           {U"--", {U"<-", U"---"}}, {U"++", {U"<+", U"+++"}},
        {U">>", {U">>>"}},         {U"<<", {U"<<<"}},        {U"->", {U"---", U"--"}},
        {U"<-", {U"<<<", U"<<"}},  {U"+>", {U"+++", U"++"}}, {U"<+", {U"<<<", U"<<"}},
    };
    static const std::vector<std::u32string_view> none;
    const auto found = table.find(decorator);
    return found == table.end() ? none : found->second;
}

void mask(std::u32string& text, std::u32string_view look_alike)
{
    // The search restarts one past the replacement, which is now a single character long.
    for (std::size_t at = text.find(look_alike); at != std::u32string::npos; at = text.find(look_alike, at + 1))
        if (common::is_unescaped(text, at))
            text.replace(at, look_alike.size(), 1, PLACEHOLDER);
}

// Only the first equal entry is removed; returns false when there is none.
bool remove_one(Revisers& revisers, std::u32string_view reviser)
{
    const auto found = std::find(revisers.begin(), revisers.end(), reviser);
    if (found == revisers.end())
        return false;
    revisers.erase(found);
    return true;
}

// The revisers go on a line of their own after the existing pre-text,
// whose trailing white space and line feed become one blank.
void append_to_pre_text(Paragraph& paragraph, const std::u32string& revisers)
{
    std::u32string& pre = paragraph.pre_text_to_write;
    if (!pre.empty()) {
        // For example, a pre-text of "x \n" becomes "x \n" followed by the revisers, with its
        // trailing white space reduced to one blank and a line feed.
        pre.resize(pre.size() - common::trailing_white_space(pre));
        pre += U" \n";
    }
    pre += revisers;
}

void append_to_post_text(Paragraph& paragraph, const std::u32string& revisers)
{
    std::u32string& post = paragraph.post_text_to_write;
    // For example, a post-text of "\nz" becomes " z", then a line feed and the revisers.
    if (post.starts_with(U'\n'))
        post.front() = U' ';
    post += (post.empty() ? U"" : U"\n") + revisers;
}

bool is_change_mark(std::u32string_view reviser)
{
    return reviser == U"->" || reviser == U"<-" || reviser == U"+>" || reviser == U"<+";
}

// A tracked change cannot run on over a wholly deleted paragraph between
// the two: md2docx opens no deletion inside an open change, so the deleted
// paragraph would come back as part of the run-on change.
bool may_run_on(std::u32string_view reviser, const Paragraph& paragraph, const Paragraph& next)
{
    if (!is_change_mark(reviser))
        return true;
    // Walks the vector from one paragraph to the other, so next has to come after paragraph in the
    // same vector. The paragraphs in between are the ones next_paragraph skipped.
    for (const Paragraph* between = &paragraph + 1; between != &next; ++between)
        if (between->has_removed)
            return false;
    return true;
}

// The closing reviser of this paragraph and the opening one of the next
// cancel, unless either text uses the decorator inside without the pair.
void cancel_at_boundary(Paragraph& paragraph, Paragraph& next, const Revisers& heads, const Revisers& tails,
                        const Revisers& next_heads, const Revisers& next_tails)
{
    for (const std::u32string& tail : tails) {
        const std::u32string head = get_partner(tail);
        // The revisers must still be present after earlier cancellations, while own_pair and
        // next_pair judge by the lists as they were before any removal.
        if (!common::contains(paragraph.tail_font_revisers, tail)
            || !common::contains(next.head_font_revisers, head) || !may_run_on(tail, paragraph, next))
            continue;
        // The paragraph is safe when it originally held both halves, or when its text has no
        // unescaped opening decorator that could pair with the kept tail.
        const bool own_pair = (common::contains(heads, head) && common::contains(tails, tail))
                              || !has_unescaped_decorator(paragraph.text_to_write, head);
        const bool next_pair = (common::contains(next_heads, head) && common::contains(next_tails, tail))
                               || !has_unescaped_decorator(next.text_to_write, tail);
        if (own_pair && next_pair) {
            remove_one(paragraph.tail_font_revisers, tail);
            remove_one(next.head_font_revisers, head);
        }
    }
}

// An opening reviser left without its closing one (or the reverse) opens
// or closes a run across paragraphs: it stands on a line of its own.
void move_unpaired_revisers(Paragraph& paragraph, const Revisers& heads, const Revisers& tails)
{
    std::u32string moved_heads;
    for (const std::u32string& head : heads) {
        const std::u32string tail = get_partner(head);
        // A head is moved only when its partner tail is no longer in the current tails, and either
        // the original tails had it or the text has no unescaped tail.
        if (!common::contains(paragraph.head_font_revisers, head) || common::contains(paragraph.tail_font_revisers, tail))
            continue;
        if (common::contains(tails, tail) || !has_unescaped_decorator(paragraph.text_to_write, tail)) {
            remove_one(paragraph.head_font_revisers, head);
            // Moved revisers are joined with no separator, so "**" and "--" give "**--".
            moved_heads += head;
        }
    }
    if (!moved_heads.empty())
        append_to_pre_text(paragraph, moved_heads);
    std::u32string moved_tails;
    for (const std::u32string& tail : tails) {
        const std::u32string head = get_partner(tail);
        if (!common::contains(paragraph.tail_font_revisers, tail) || common::contains(paragraph.head_font_revisers, head))
            continue;
        if (common::contains(heads, head) || !has_unescaped_decorator(paragraph.text_to_write, head)) {
            remove_one(paragraph.tail_font_revisers, tail);
            moved_tails += tail;
        }
    }
    if (!moved_tails.empty())
        append_to_post_text(paragraph, moved_tails);
}

} // namespace

// An empty decorator never counts as present.
bool has_unescaped_decorator(std::u32string_view text, std::u32string_view decorator)
{
    if (decorator.empty())
        return false;
    std::u32string masked(text);
    for (const std::u32string_view look_alike : look_alikes(decorator))
        mask(masked, look_alike);
    for (std::size_t at = masked.find(decorator); at != std::u32string::npos; at = masked.find(decorator, at + 1))
        if (common::is_unescaped(masked, at))
            return true;
    return false;
}

void run_font_revisers_on(Paragraphs& paragraphs)
{
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& paragraph = paragraphs[i];
        Paragraph* next = next_paragraph(paragraphs, i);
        // Paragraphs that are not present are skipped, and so is the last present one.
        if (!is_present(paragraph) || !next)
            continue;
        // A copy, since the loop removes from the list it would otherwise iterate.
        const Revisers tails = paragraph.tail_font_revisers;
        for (const std::u32string& tail : tails)
            if (may_run_on(tail, paragraph, *next) && remove_one(next->head_font_revisers, get_partner(tail)))
                remove_one(paragraph.tail_font_revisers, tail);
    }
}

void isolate_spanning_font_revisers(Paragraphs& paragraphs)
{
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Paragraph& paragraph = paragraphs[i];
        Paragraph* next = next_paragraph(paragraphs, i);
        // Snapshots are taken before cancel_at_boundary removes anything, so
        // move_unpaired_revisers judges by the original pairs.
        const Revisers heads = paragraph.head_font_revisers;
        const Revisers tails = paragraph.tail_font_revisers;
        if (next)
            cancel_at_boundary(paragraph, *next, heads, tails, Revisers(next->head_font_revisers),
                               Revisers(next->tail_font_revisers));
        move_unpaired_revisers(paragraph, heads, tails);
        // Both outputs are refreshed, since cancelling also removes a head from the next
        // paragraph.
        update_output(paragraph);
        if (next)
            update_output(*next);
    }
}

} // namespace zelto::docx2md
