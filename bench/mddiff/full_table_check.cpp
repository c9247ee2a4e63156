// Checks on a pair of real files that the pruned, threaded cost table of
// zelto_mddiff gives exactly the table of the plain method: every distance
// worked out, raised beyond a quarter of the combined length, and the costs
// compared with their tie-breaks. Prints both times.
//
// usage: full_table_check MAIN_MD SUB_MD

#include "zelto_mddiff/cost_table.hpp"
#include "zelto_mddiff/file.hpp"
#include "zelto_mddiff/levenshtein.hpp"

#include <chrono>
#include <cstdio>

using namespace zelto::mddiff;

namespace {

// Fills the direction table by dynamic programming from the ends backwards: `next` holds the costs
// of row i + 1 and `current` those of row i, each cost being that of matching x[i..] against
// y[j..], with a paragraph's size as the price of adding or deleting it.
DirectionTable plain_directions(const std::vector<std::u32string>& x, const std::vector<std::u32string>& y)
{
    const std::size_t n = x.size();
    const std::size_t m = y.size();
    DirectionTable directions(n, m);
    std::vector<std::size_t> next(m + 1), current(m + 1);
    directions.set(n, m, STEP_END);
    // The last row can only add, so its cost is the summed sizes of y[j..], built up from the zero
    // at next[m].
    for (std::size_t j = m; j-- > 0;) {
        next[j] = next[j + 1] + y[j].size();
        directions.set(n, j, STEP_ADD);
    }
    for (std::size_t i = n; i-- > 0;) {
        const LevenshteinPattern pattern(x[i]);
        current[m] = next[m] + x[i].size();
        directions.set(i, m, STEP_DELETE);
        for (std::size_t j = m; j-- > 0;) {
            std::size_t d = pattern.distance(y[j]);
            const std::size_t total = x[i].size() + y[j].size();
            // A distance beyond a quarter of the combined length is pushed to total + 1, so
            // pairing then always costs more than deleting and adding, which together cost total;
            // with sizes 10 and 10, d = 6 gives 24 > 20 and becomes 21.
            if (4 * d > total)
                d = total + 1;
            const std::size_t pair = next[j + 1] + d;
            const std::size_t remove = next[j] + x[i].size();
            const std::size_t add = current[j + 1] + y[j].size();
            char step;
            // Tie-breaks: equal paragraphs are SAME; otherwise EDIT wins any tie, then DELETE wins
            // a tie with ADD.
            if (d == 0)
                step = STEP_SAME;
            else if (pair <= remove && pair <= add)
                step = STEP_EDIT;
            else if (remove <= add)
                step = STEP_DELETE;
            else
                step = STEP_ADD;
            directions.set(i, j, step);
            current[j] = step == STEP_SAME || step == STEP_EDIT ? pair : step == STEP_DELETE ? remove : add;
        }
        // The row just built becomes `next` for row i - 1; the old one is overwritten in full.
        std::swap(current, next);
    }
    return directions;
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: full_table_check MAIN_MD SUB_MD\n");
        return 2;
    }
    const File main(argv[1]);
    const File sub(argv[2]);
    auto start = std::chrono::steady_clock::now();
    const DirectionTable fast = get_directions(main.cmp_paragraphs, sub.cmp_paragraphs);
    const double fast_time = seconds_since(start);
    start = std::chrono::steady_clock::now();
    const DirectionTable plain = plain_directions(main.cmp_paragraphs, sub.cmp_paragraphs);
    const double plain_time = seconds_since(start);

    std::size_t differing = 0;
    // The bounds are inclusive so that the end row and column are compared too.
    for (std::size_t i = 0; i <= plain.main_count(); ++i)
        for (std::size_t j = 0; j <= plain.sub_count(); ++j)
            differing += fast.at(i, j) != plain.at(i, j);
    std::printf("%zu x %zu paragraphs: pruned table %.3f s, plain table %.3f s, %zu cells differ\n",
                plain.main_count(), plain.sub_count(), fast_time, plain_time, differing);
    // Exit status 1 when any cell differs.
    return differing == 0 ? 0 : 1;
}
