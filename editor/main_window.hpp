#pragma once
// The editor's top-level window: closing it asks the editor, and files
// dropped on it go to the editor.

#include <QMainWindow>
#include <QStringList>

#include <functional>

namespace zelto::editor {

class MainWindow : public QMainWindow {
public:
    MainWindow();

    // Called instead of closing; the editor decides whether the program ends.
    std::function<void()> on_close;
    std::function<void(const QStringList&)> on_drop_files;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace zelto::editor
