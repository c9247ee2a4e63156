#include "common/regex.hpp"

#include "common/utf.hpp"

#include <pcre2.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace zelto::common {

// JIT code runs only when the anchoring is compiled into the pattern: an
// anchoring option given to the match falls back to the slow interpreter.
// So a pattern is compiled again for each way it is anchored, when first
// matched so often that its JIT code pays for itself.
struct Regex::Code {
    // Anchored at the start position; at that and at the end of the subject.
    enum Form { unanchored, anchored, anchored_both, form_count };
    // Making a form's JIT code costs as much as some dozens of interpreted
    // matches, and many patterns are matched only once or twice in a
    // document: the first few matches of each form are interpreted.
    static constexpr unsigned INTERPRETED_MATCHES = 4;

    std::u32string pattern;
    uint32_t options = 0;
    uint32_t capture_count = 0;
    // Compiled at construction, never given JIT code, so that interpreting
    // it never meets a form being compiled on another thread.
    pcre2_code* interpreted = nullptr;
    pcre2_code* forms[form_count] = {};
    std::once_flag compiled[form_count];
    std::atomic<unsigned> matches[form_count] = {};

    ~Code()
    {
        pcre2_code_free(interpreted);
        for (pcre2_code* form : forms)
            pcre2_code_free(form);
    }

    // An anchored form skips the start-up checks: they look through the
    // whole rest of the subject for a character the pattern needs, which
    // made matching at each position of a long text quadratic.
    static constexpr uint32_t options_of(Form form)
    {
        return form == anchored        ? PCRE2_ANCHORED | PCRE2_NO_START_OPTIMIZE
               : form == anchored_both ? PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_NO_START_OPTIMIZE
                                       : 0;
    }

    static Form form_of(unsigned match_options)
    {
        const unsigned anchoring = match_options & (PCRE2_ANCHORED | PCRE2_ENDANCHORED);
        return anchoring == (PCRE2_ANCHORED | PCRE2_ENDANCHORED) ? anchored_both
               : anchoring == PCRE2_ANCHORED                      ? anchored
                                                                  : unanchored;
    }

    // Throws std::invalid_argument for a malformed pattern.
    pcre2_code* compile(uint32_t form_options, bool jit) const
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                         options | form_options, &error, &offset, nullptr);
        if (!code) {
            PCRE2_UCHAR buffer[256];
            pcre2_get_error_message(error, buffer, 256);
            std::u32string message(reinterpret_cast<const char32_t*>(buffer));
            throw std::invalid_argument("bad pattern " + to_utf8(pattern) + ": " + to_utf8(message));
        }
        if (jit)
            pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
        return code;
    }

    // Whether this match is one of the form's first, to be interpreted.
    bool interprets(unsigned match_options)
    {
        return matches[form_of(match_options)].fetch_add(1, std::memory_order_relaxed) < INTERPRETED_MATCHES;
    }

    // The JIT form for these match options, and the options left for the match.
    std::pair<const pcre2_code*, unsigned> form_for(unsigned match_options)
    {
        const Form form = form_of(match_options);
        std::call_once(compiled[form], [&] { forms[form] = compile(options_of(form), true); });
        const unsigned anchoring = match_options & (PCRE2_ANCHORED | PCRE2_ENDANCHORED);
        return {forms[form], form == unanchored ? match_options : match_options & ~anchoring};
    }
};

namespace {

PCRE2_SPTR as_pcre(std::u32string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

// How far the matchers may go on one subject. A long repetition takes JIT
// stack in proportion to its length; past this bound the interpreter, which
// keeps its backtracking on the heap, goes on within its own limits.
constexpr size_t jit_stack_start = 32 * 1024;
constexpr size_t jit_stack_most = 64 * 1024 * 1024;
constexpr uint32_t interpreter_match_limit = 100'000'000;
constexpr uint32_t interpreter_depth_limit = 100'000'000;
constexpr uint32_t interpreter_heap_kib = 512 * 1024;
// A form's first matches give up early where the JIT code would go far.
constexpr uint32_t first_matches_limit = 100'000;

// The match contexts of this thread: one that gives the JIT code a stack
// that grows as it needs, one with the interpreter's limits, one with the
// narrower limits of a form's first matches.
struct MatchContexts {
    pcre2_jit_stack* stack = pcre2_jit_stack_create(jit_stack_start, jit_stack_most, nullptr);
    pcre2_match_context* jit = pcre2_match_context_create(nullptr);
    pcre2_match_context* interpreter = pcre2_match_context_create(nullptr);
    pcre2_match_context* first = pcre2_match_context_create(nullptr);

    MatchContexts()
    {
        pcre2_jit_stack_assign(jit, nullptr, stack);
        pcre2_set_match_limit(interpreter, interpreter_match_limit);
        pcre2_set_depth_limit(interpreter, interpreter_depth_limit);
        pcre2_set_heap_limit(interpreter, interpreter_heap_kib);
        pcre2_set_match_limit(first, first_matches_limit);
        pcre2_set_depth_limit(first, first_matches_limit);
        pcre2_set_heap_limit(first, interpreter_heap_kib);
    }
    ~MatchContexts()
    {
        pcre2_match_context_free(first);
        pcre2_match_context_free(interpreter);
        pcre2_match_context_free(jit);
        pcre2_jit_stack_free(stack);
    }
    MatchContexts(const MatchContexts&) = delete;
    MatchContexts& operator=(const MatchContexts&) = delete;
};

const MatchContexts& match_contexts()
{
    thread_local const MatchContexts contexts;
    return contexts;
}

// Match data is reused per thread; patterns are short-lived in count but many in calls.
pcre2_match_data* match_data_for(uint32_t capture_count)
{
    thread_local pcre2_match_data* data = nullptr;
    thread_local uint32_t capacity = 0;
    const uint32_t needed = capture_count + 1;
    if (needed > capacity) {
        pcre2_match_data_free(data);
        capacity = std::max<uint32_t>(needed, 16);
        data = pcre2_match_data_create(capacity, nullptr);
    }
    return data;
}

} // namespace

std::u32string Match::str(size_t group) const
{
    if (!matched(group))
        return {};
    return std::u32string(subject_.substr(begin(group), end(group) - begin(group)));
}

Regex::Regex(std::u32string_view pattern, bool caseless) : code_(std::make_unique<Code>())
{
    code_->pattern = pattern;
    code_->options = PCRE2_UTF | PCRE2_UCP;
    if (caseless)
        code_->options |= PCRE2_CASELESS;
    code_->interpreted = code_->compile(0, false);
    pcre2_pattern_info(code_->interpreted, PCRE2_INFO_CAPTURECOUNT, &code_->capture_count);
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<Match> Regex::run(std::u32string_view subject, size_t pos, unsigned options) const
{
    if (pos > subject.size())
        return std::nullopt;
    pcre2_match_data* data = match_data_for(code_->capture_count);
    // Subjects are valid by construction; checking the whole subject on every
    // call would make matching at many positions of a long text quadratic.
    const MatchContexts& contexts = match_contexts();
    int rc = 0;
    bool decided = false;
    if (code_->interprets(options)) {
        rc = pcre2_match(code_->interpreted, as_pcre(subject), subject.size(), pos,
                         options | PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, data, contexts.first);
        // Where it gave up at its limits, the JIT code decides.
        decided = rc >= 0 || rc == PCRE2_ERROR_NOMATCH;
    }
    if (!decided) {
        const auto [code, match_options] = code_->form_for(options);
        rc = pcre2_match(code, as_pcre(subject), subject.size(), pos, match_options | PCRE2_NO_UTF_CHECK, data,
                         contexts.jit);
        if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
            rc = pcre2_match(code, as_pcre(subject), subject.size(), pos,
                             match_options | PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, data, contexts.interpreter);
    }
    if (rc == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (rc < 0) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(rc, buffer, 256);
        const std::string message = "pattern match failed: " + to_utf8(reinterpret_cast<const char32_t*>(buffer));
        if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT)
            throw MatchLimitError(message);
        throw std::runtime_error(message);
    }
    const uint32_t groups = code_->capture_count;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    Match match;
    match.subject_ = subject;
    match.bounds_.resize((groups + 1) * 2, Match::npos);
    for (uint32_t i = 0; i < static_cast<uint32_t>(rc) * 2; ++i)
        match.bounds_[i] = ovector[i] == PCRE2_UNSET ? Match::npos : ovector[i];
    return match;
}

std::optional<Match> Regex::match_at(std::u32string_view subject, size_t pos) const
{
    return run(subject, pos, PCRE2_ANCHORED);
}

std::optional<Match> Regex::full_match(std::u32string_view subject) const
{
    return run(subject, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
}

std::optional<Match> Regex::search(std::u32string_view subject, size_t start) const
{
    return run(subject, start, 0);
}

std::vector<Match> Regex::find_all(std::u32string_view subject) const
{
    std::vector<Match> matches;
    size_t pos = 0;
    unsigned options = 0;
    while (pos <= subject.size()) {
        auto match = run(subject, pos, options);
        if (!match) {
            if (options == 0)
                break;
            // No non-empty match where the empty one was: move on one character.
            options = 0;
            ++pos;
            continue;
        }
        pos = match->end();
        options = match->begin() == match->end() ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
        matches.push_back(std::move(*match));
    }
    return matches;
}

namespace {

void append_replacement(std::u32string& out, std::u32string_view replacement, const Match& match)
{
    for (size_t i = 0; i < replacement.size(); ++i) {
        char32_t c = replacement[i];
        if (c != U'$' || i + 1 >= replacement.size()) {
            out.push_back(c);
            continue;
        }
        char32_t next = replacement[i + 1];
        if (next == U'$') {
            out.push_back(U'$');
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool braced = next == U'{';
        if (braced)
            ++j;
        size_t group = 0;
        size_t digits = 0;
        while (j < replacement.size() && replacement[j] >= U'0' && replacement[j] <= U'9') {
            group = group * 10 + (replacement[j] - U'0');
            ++j;
            ++digits;
        }
        if (digits == 0 || (braced && (j >= replacement.size() || replacement[j] != U'}'))) {
            out.push_back(c);
            continue;
        }
        if (braced)
            ++j;
        if (group >= match.group_count())
            throw std::invalid_argument("replacement names a missing group");
        out += match.str(group);
        i = j - 1;
    }
}

} // namespace

std::u32string Regex::replace(std::u32string_view subject, std::u32string_view replacement,
                              size_t count) const
{
    std::u32string out;
    size_t copied = 0;
    size_t done = 0;
    for (const Match& match : find_all(subject)) {
        if (count != 0 && done == count)
            break;
        out.append(subject.substr(copied, match.begin() - copied));
        append_replacement(out, replacement, match);
        copied = match.end();
        ++done;
    }
    out.append(subject.substr(copied));
    return out;
}

std::vector<std::u32string> Regex::split(std::u32string_view subject) const
{
    std::vector<std::u32string> pieces;
    size_t copied = 0;
    for (const Match& match : find_all(subject)) {
        pieces.emplace_back(subject.substr(copied, match.begin() - copied));
        copied = match.end();
    }
    pieces.emplace_back(subject.substr(copied));
    return pieces;
}

} // namespace zelto::common
