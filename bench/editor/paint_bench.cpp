// Times the editor's painting on one Markdown file, offscreen: the painter
// alone, opening and painting the whole text in a pane, one keystroke in the
// middle, and a comment opened in the middle whose repaint runs down the text
// in slices (the longest gap between 5 ms timer ticks shows whether the
// window stayed responsive).
//
// usage: bench_editor_painting FILE.md [SCREENSHOT.png]
//   SCREENSHOT.png  the top of the painted text, to look at the colours

#include "common/file_bytes.hpp"
#include "common/text.hpp"
#include "common/utf.hpp"
#include "editor/pane_painter.hpp"
#include "editor/painting/painter.hpp"
#include "editor/painting/palette.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace zelto;
using namespace zelto::editor;

namespace {

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void configure_tags(TextPane& pane)
{
    const painting::PaintScheme& scheme = painting::paint_scheme("W");
    for (const std::string& tag : painting::all_color_tags()) {
        auto look = painting::tag_look(tag, scheme);
        QFont font = pane.font();
        font.setBold(look->bold);
        pane.configure_tag(tag, TagStyle{QColor(QString::fromStdString(look->foreground)), {}, font, look->underline});
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_editor_painting FILE.md [SCREENSHOT.png]\n");
        return 2;
    }
    auto bytes = common::read_file_bytes(argv[1]);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::u32string text = common::decode_utf8_replacing(*bytes);
    const std::vector<std::u32string> lines = common::split_lines(text);
    std::printf("%zu bytes, %zu lines\n", bytes->size(), lines.size());

    QElapsedTimer timer;
    timer.start();
    painting::CharsState state;
    size_t runs = 0;
    for (const std::u32string& line : lines) {
        painting::Painted painted = painting::paint(line + U"\n", painting::begin_state_after(state));
        runs += painted.runs.size();
        state = std::move(painted.end_state);
    }
    std::printf("painter alone:             %8.1f ms (%zu runs)\n", milliseconds(timer), runs);

    TextPane pane;
    pane.widget()->resize(900, 600);
    pane.widget()->show();
    configure_tags(pane);
    PanePainter painter(pane, []() { return painting::PaintOptions{}; });
    timer.restart();
    pane.set_text(text);
    const double load = milliseconds(timer);
    painter.paint_whole_text();
    pane.flush_tags();
    QApplication::processEvents();
    std::printf("open and paint whole text: %8.1f ms (loading %.1f ms)\n", milliseconds(timer), load);
    if (argc == 3)
        pane.widget()->grab().save(QString::fromLocal8Bit(argv[2]));

    // A keystroke in the middle, repainted at the next turn of the loop.
    const int middle = pane.line_count() / 2;
    timer.restart();
    pane.widget()->setTextCursor(QTextCursor(pane.widget()->document()->findBlockByNumber(middle - 1)));
    pane.widget()->insertPlainText(QStringLiteral("あ"));
    painter.catch_up_all();
    pane.flush_tags();
    std::printf("keystroke in the middle:   %8.1f ms\n", milliseconds(timer));

    // A comment opened in the middle: every line below changes its state.
    QTimer ticker;
    QElapsedTimer since_tick;
    double longest_gap = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        longest_gap = std::max(longest_gap, milliseconds(since_tick));
        since_tick.restart();
    });
    timer.restart();
    pane.widget()->setTextCursor(QTextCursor(pane.widget()->document()->findBlockByNumber(middle)));
    pane.widget()->insertPlainText(QStringLiteral("<!--"));
    since_tick.start();
    ticker.start(5);
    while (painter.is_catching_up())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("comment opened mid-text:   %8.1f ms until all repainted, longest gap %.1f ms\n",
                milliseconds(timer), longest_gap);
    return 0;
}
