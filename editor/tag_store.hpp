#pragma once
// Named character ranges that follow the text as it is edited, in the manner
// of a text widget's tags. Offsets are those of the underlying document; a tag
// created later takes priority over one created earlier.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelto::editor {

using Range = std::pair<int, int>;  // [first, second)

class TagStore {
public:
    // The tag's number; a new name makes a new tag of the highest priority.
    int id(const std::string& name);
    // -1 when no tag of that name exists.
    int find(const std::string& name) const;
    const std::string& name(int id) const { return tags_[id].name; }
    int count() const { return static_cast<int>(tags_.size()); }

    void add(int id, int from, int to);
    void remove(int id, int from, int to);

    // Ranges of the tag, in order, disjoint and never touching.
    const std::vector<Range>& ranges(int id) const { return tags_[id].ranges; }
    // The parts of the tag's ranges inside [from, to).
    std::vector<Range> ranges_in(int id, int from, int to) const;
    bool has(int id, int offset) const;
    // Tags on the character at `offset`, lowest priority first.
    std::vector<int> tags_at(int offset) const;

    // Inserted text takes a tag only when the characters on both sides have it.
    void text_inserted(int offset, int length);
    void text_removed(int offset, int length);
    void clear_all_ranges();

private:
    struct Tag {
        std::string name;
        std::vector<Range> ranges;
    };
    std::vector<Tag> tags_;
    std::map<std::string, int> ids_;
};

} // namespace zelto::editor
