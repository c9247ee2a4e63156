/*
 * Converts between part names and the paths and relationship targets that refer to them, by
 * splitting on '/' into segments. is_safe_part_name checks each segment in turn. resolve_target
 * builds a stack of segments from the source's folder and the target, then checks the joined
 * result with is_safe_part_name.
 */
#include "common/ooxml/part_paths.hpp"

#include <vector>

namespace zelto::ooxml {
namespace {

// Everything up to and including the last "/"; empty for the package root.
std::string_view folder_of(std::string_view part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
}

bool is_drive(std::string_view segment)
{
    return segment.size() == 2 && segment[1] == ':' &&
           ((segment[0] >= 'A' && segment[0] <= 'Z') || (segment[0] >= 'a' && segment[0] <= 'z'));
}

} // namespace

bool is_safe_part_name(std::string_view name)
{
    // The two-character view holds a backslash and a NUL, so both are searched for.
    if (name.empty() || name.front() == '/' ||
        name.find_first_of(std::string_view("\\\0", 2)) != name.npos) {
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string_view segment = name.substr(start, slash - start);
        // A trailing or doubled slash gives an empty segment and fails here. A drive letter is
        // refused only as the first segment, as in "c:/x".
        if (segment.empty() || segment == "." || segment == ".." ||
            (start == 0 && is_drive(segment))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

std::string relationships_part_name(std::string_view source)
{
    const std::string_view folder = folder_of(source);
    std::string name(folder);
    name += "_rels/";
    name += source.substr(folder.size());
    name += ".rels";
    return name;
}

std::string resolve_target(std::string_view source, std::string_view target)
{
    // A colon in the first segment makes a URI with a scheme ("http:", "c:"),
    // which names nothing inside the package.
    if (target.substr(0, target.find('/')).find(':') != std::string_view::npos) {
        return {};
    }
    std::vector<std::string_view> segments;
    std::string_view path = target;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    } else {
        const std::string_view folder = folder_of(source);
        // Pushes the folder's segments: "word/" gives ["word"], and the package root's empty
        // folder gives none.
        for (std::size_t start = 0; start < folder.size(); start = folder.find('/', start) + 1) {
            segments.push_back(folder.substr(start, folder.find('/', start) - start));
        }
    }
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash - start);
        // Example: from "word/document.xml", "../customXml/item1.xml" pops "word" and yields
        // "customXml/item1.xml". One more ".." would find the stack empty and fail.
        if (segment == "..") {
            if (segments.empty()) {
                return {};
            }
            segments.pop_back();
        } else if (segment != ".") {
            segments.push_back(segment); // an empty one fails the check below
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    std::string part;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        part += i == 0 ? "" : "/";
        part += segments[i];
    }
    return is_safe_part_name(part) ? part : std::string();
}

std::string relative_target(std::string_view source, std::string_view part)
{
    const std::string_view folder = folder_of(source);
    // The folder keeps its trailing slash, so "wordx/a.xml" is not inside "word/". A source at the
    // package root has an empty folder, so every part comes back unchanged.
    if (part.starts_with(folder)) {
        return std::string(part.substr(folder.size()));
    }
    return "/" + std::string(part);
}

} // namespace zelto::ooxml
