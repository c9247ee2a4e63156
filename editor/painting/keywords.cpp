#include "editor/painting/keywords.hpp"

#include "common/text.hpp"

#include <stdexcept>

namespace zelto::editor::painting {

const std::vector<KeywordGroup>& legal_keywords()
{
    static const std::vector<KeywordGroup> groups{
        {{U"加害者", U"反訴", U"弁護士会", U"被告", U"本訴被告", U"反訴原告", U"別訴原告", U"被控訴人",
          U"被上告人", U"相手方", U"被申立人", U"被疑者", U"被告人", U"弁護人", U"対象弁護士", U"弁護士",
          U"連帯債務者", U"債務者", U"買主", U"借主", U"賃借人", U"労働者", U"受任者", U"受寄者", U"卑属",
          U"乙", U"戊", U"辛"},
         "magenta"},
        {{U"被害者", U"本訴", U"検察庁", U"原告", U"本訴原告", U"反訴被告", U"別訴被告", U"控訴人",
          U"上告人", U"申立人", U"検察官", U"検察事務官", U"懲戒請求者", U"債権者", U"根抵当権者",
          U"抵当権者", U"売主", U"貸主", U"賃貸人", U"使用者", U"委任者", U"寄託者", U"尊属", U"甲", U"丁",
          U"庚", U"癸"},
         "cyan"},
        {{U"目撃者", U"別訴", U"裁判所", U"裁判官", U"審判官", U"調停官", U"調停委員", U"司法委員",
          U"専門委員", U"書記官", U"事務官", U"訴外", U"仲裁人", U"補助参加人", U"利害関係人", U"第三者",
          U"第三債務者", U"破産管財人", U"物上保証人", U"連帯保証人", U"保証人", U"丙", U"己", U"壬"},
         "yellow"},
    };
    return groups;
}

UserKeywords::UserKeywords(std::u32string_view keywords_to_paint)
{
    std::u32string piece;
    auto take = [this](std::u32string& pattern) {
        if (pattern.empty())
            return;
        try {
            // Checked alone first: wrapping could balance a stray bracket.
            common::Regex{pattern};
            // Anchored at the end of the subject: the keyword that ends the pending run.
            patterns_.emplace_back(U"(?:" + pattern + U")\\z");
        } catch (const std::invalid_argument&) {
            // A pattern such as "(株" is skipped rather than breaking the painting.
            invalid_.push_back(pattern);
        }
        pattern.clear();
    };
    for (size_t i = 0; i < keywords_to_paint.size(); ++i) {
        if (keywords_to_paint[i] == U'|' && common::is_unescaped(keywords_to_paint, i))
            take(piece);
        else
            piece += keywords_to_paint[i];
    }
    take(piece);
}

size_t UserKeywords::match_at_end(std::u32string_view text) const
{
    for (const common::Regex& pattern : patterns_) {
        auto match = pattern.search(text);
        // A keyword tags the length of its match, not of its pattern.
        if (match && match->end() > match->begin())
            return match->end() - match->begin();
    }
    return 0;
}

} // namespace zelto::editor::painting
