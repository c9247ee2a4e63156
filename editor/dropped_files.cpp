/*
 * Turns a drop's URLs into local file paths, ignoring other URLs; a null or URL-less drop gives an
 * empty list.
 */
#include "editor/dropped_files.hpp"

#include <QUrl>

namespace zelto::editor {

QStringList dropped_local_files(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace zelto::editor
