/*
 * Keeps the top-level window open when asked to close and passes the request to on_close instead;
 * files dropped on it go to on_drop_files, and drags are accepted only while that handler is set
 * and the data holds local files.
 */
#include "editor/main_window.hpp"

#include "editor/dropped_files.hpp"

#include <QCloseEvent>
#include <QMimeData>

namespace zelto::editor {

MainWindow::MainWindow()
{
    setAcceptDrops(true);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (on_close)
        on_close();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (on_drop_files && !dropped_local_files(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList files = dropped_local_files(event->mimeData());
    if (on_drop_files && !files.isEmpty()) {
        event->acceptProposedAction();
        on_drop_files(files);
    }
}

} // namespace zelto::editor
