#pragma once
// The pictures of one conversion: each picture's part in the package and the
// file name it is saved under in the media folder, in the order met.

#include <map>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::docx2md {

struct ImageEntry {
    std::string target;     // the part name, such as word/media/image1.png
    std::u32string file_name;
};

class ImageMap {
public:
    // The file name for the picture of `target` named `name` (a title or a
    // picture name, untrusted): the safe base name, ".", the target's
    // extension; a number is appended to the base while another target has
    // the name.
    std::u32string add(const std::string& target, std::u32string_view name);

    const std::vector<ImageEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    // A target met again under another name is saved under both, so that
    // every reference finds its file.
    std::vector<ImageEntry> entries_;
    // File name to the target saved under it; a target and the name it
    // asked for to the file name it got.
    std::map<std::u32string, std::string> targets_;
    std::map<std::pair<std::string, std::u32string>, std::u32string> given_names_;
    // The last number tried for a base name and extension: names once taken stay taken,
    // so the search for a free one goes on from there (many pictures of one
    // name would otherwise make it quadratic).
    std::map<std::pair<std::u32string, std::u32string>, long long> last_numbers_;
};

// The extension of a part name: the text after its last ".".
std::u32string extension_of(std::string_view target);

// A name part that stays inside the media folder and inside the picture
// reference: white space, "/", "\", control characters, "(", ")", "[" and
// "]" become "_", and so does a leading "." (no hidden file, no "..").
std::u32string safe_name_part(std::u32string_view name);

} // namespace zelto::docx2md
