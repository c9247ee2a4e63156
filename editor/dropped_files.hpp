#pragma once

#include <QMimeData>
#include <QStringList>

namespace zelto::editor {

// The local files among the addresses of a drop from the desktop.
QStringList dropped_local_files(const QMimeData* data);

} // namespace zelto::editor
