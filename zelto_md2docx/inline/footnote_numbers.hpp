#pragma once
// Footnote numbers of one conversion: references and footnote texts share
// them, in order of first appearance.

#include <map>
#include <string>
#include <string_view>

namespace zelto::md2docx {

class FootnoteNumbers {
public:
    // The identifier's number, giving it the next one on its first appearance.
    int number_of(std::u32string_view identifier);

private:
    std::map<std::u32string, int, std::less<>> numbers_;
    int highest_ = 0;
};

} // namespace zelto::md2docx
