/*
 * Holds a table of Japanese connective patterns and expands each one into all the exact texts it
 * stands for, gathered into one set for lookup. A pattern is read left to right. Each literal
 * character is appended to every text so far, and each "{…}" or "〈…〉" group multiplies the texts
 * by its alternatives. The set is built on the first call to is_conjunction and kept from then on.
 * conjunction_patterns returns the unexpanded table.
 */
#include "zelto_docx2md/wrapping/conjunctions.hpp"

#include <string>
#include <unordered_set>
#include <vector>

namespace zelto::docx2md {

namespace {

// The count 299 also appears in the header's return type. A longer list does not compile, and a
// shorter one leaves trailing empty views, each of which expands to the empty text.
constexpr std::array<std::u32string_view, 299> CONJUNCTIONS = {
    U"しかし{，,、}だからといって", U"{こ,そ,あ,ど}うなると", U"{こ,そ,あ,ど}うなれば", U"{こ,そ,あ,ど}のうえ", U"{こ,そ,あ,ど}の上",
    U"{こ,そ,あ,ど}のうえで", U"{こ,そ,あ,ど}の上で", U"{こ,そ,あ,ど}のかわり", U"{こ,そ,あ,ど}の代わり", U"{こ,そ,あ,ど}のくせ",
    U"{こ,そ,あ,ど}のことから", U"{こ,そ,あ,ど}のため", U"{こ,そ,あ,ど}のためには", U"{こ,そ,あ,ど}のなかでも", U"{こ,そ,あ,ど}の中でも",
    U"{こ,そ,あ,ど}のような中", U"{こ,そ,あ,ど}のように", U"{こ,そ,あ,ど}のようにして", U"{こ,そ,あ,ど}の反面", U"{こ,そ,あ,ど}の場合",
    U"{こ,そ,あ,ど}の後", U"{こ,そ,あ,ど}の結果", U"{こ,そ,あ,ど}の際", U"{こ,そ,あ,ど}れから", U"{こ,そ,あ,ど}れで",
    U"{こ,そ,あ,ど}れでこそ", U"{こ,そ,あ,ど}れでは", U"{こ,そ,あ,ど}れでも", U"{こ,そ,あ,ど}れどころか", U"{こ,そ,あ,ど}れなのに",
    U"{こ,そ,あ,ど}れなら", U"{こ,そ,あ,ど}れに", U"{こ,そ,あ,ど}れにしても", U"{こ,そ,あ,ど}れには", U"{こ,そ,あ,ど}れにもかかわらず",
    U"{こ,そ,あ,ど}れによって", U"{こ,そ,あ,ど}れに加えて", U"{こ,そ,あ,ど}れに対して", U"{こ,そ,あ,ど}ればかりか", U"{こ,そ,あ,ど}ればかりでなく",
    U"{こ,そ,あ,ど}れゆえ", U"{こ,そ,あ,ど}れ故", U"{こ,そ,あ,ど}れゆえに", U"{こ,そ,あ,ど}れ故に", U"{こ,そ,あ,ど}れより",
    U"{こ,そ,あ,ど}れよりは", U"{こ,そ,あ,ど}れよりも", U"{こ,そ,あ,ど}れらのことから", U"{こ,そ,あ,ど}れらを踏まえて", U"{こ,そ,あ,ど}んな中",
    U"{こ,そ,あそ,ど}こで", U"{こう,そう,ああ,どう}いえば", U"{こう,そう,ああ,どう}したところ", U"{こう,そう,ああ,どう}したら",
    U"{こう,そう,ああ,どう}して", U"{こう,そう,ああ,どう}してみると", U"{こう,そう,ああ,どう}しなければ", U"{こう,そう,ああ,どう}することで",
    U"{こう,そう,ああ,どう}すると", U"{こう,そう,ああ,どう}すれば", U"{こう,そう,ああ,どう}だからといって", U"{こう,そう,ああ,どう}だとしても",
    U"{こう,そう,ああ,どう}だとすると", U"{こう,そう,ああ,どう}だとすれば", U"{こう,そう,ああ,どう}であるにもかかわらず",
    U"{こう,そう,ああ,どう}でないならば", U"{こう,そう,ああ,どう}ではあるが", U"{こう,そう,ああ,どう}ではなく", U"{こう,そう,ああ,どう}はいうものの",
    U"〈1-9〉つ目は", U"〈1-9〉点目は", U"〈1〉つは", U"もう〈1〉つは", U"〈2-9〉つには", U"〈1〉点は", U"もう〈1〉点は", U"あと", U"後",
    U"あるいは", U"いうならば", U"言うならば", U"いうなれば", U"言うなれば", U"いずれにしても", U"いずれにしろ", U"いずれにせよ", U"いってみれば",
    U"言ってみれば", U"いわば", U"いわんや", U"おまけに", U"および", U"及び", U"かえって", U"却って", U"反って", U"かくして", U"斯くして",
    U"かつ", U"且つ", U"が", U"けだし", U"蓋し", U"けど", U"けれど", U"けれども", U"さて", U"さもないと", U"さらに", U"更に",
    U"さらにいえば", U"しかし", U"しかしながら", U"しかも", U"しかるに", U"然るに", U"したがって", U"従って", U"してみると", U"じつは",
    U"実は", U"すなわち", U"すると", U"そして", U"そもそも", U"それとも", U"それはさておき", U"それはそうと", U"たしかに", U"確かに", U"ただ",
    U"ただし", U"たとえば", U"例えば", U"だから", U"だからこそ", U"だからといって", U"だが", U"だけど", U"だって", U"だとしたら",
    U"だとしても", U"だとすると", U"だとすれば", U"ちなみに", U"因みに", U"つぎに", U"次に", U"つまり", U"つまるところ", U"詰まる所",
    U"ですが", U"では", U"でも", U"というか", U"というのは", U"というのも", U"というより", U"というよりも", U"ときに", U"時に", U"ところが",
    U"ところで", U"となると", U"となれば", U"とにかく", U"とにもかくにも", U"とはいうものの", U"とはいえ", U"とはいっても", U"ともあれ",
    U"ともかく", U"とりわけ", U"取分け", U"どころか", U"どちらにしても", U"どちらにせよ", U"どっちにしても", U"どっちにせよ", U"どっち道",
    U"どっちみち", U"どのみち", U"どの道", U"なお", U"尚", U"なおさら", U"尚更", U"なかでも", U"中でも", U"なぜかというと", U"何故かというと",
    U"なぜかといえば", U"何故かといえば", U"なぜなら", U"何故なら", U"なぜならば", U"何故ならば", U"なにしろ", U"何しろ", U"なにせ", U"何せ",
    U"なので", U"なのに", U"ならば", U"ならびに", U"並びに", U"なるほど", U"成程", U"にもかかわらず", U"のに", U"はじめに", U"初めに",
    U"始めに", U"おわりに", U"終わりに", U"終りに", U"ひいては", U"延いては", U"まして", U"ましてや", U"まず", U"先ず", U"また", U"又",
    U"または", U"又は", U"むしろ", U"むろん", U"無論", U"もし", U"もしかしたら", U"もしくは", U"若しくは", U"もしも", U"もちろん",
    U"勿論", U"もっとも", U"尤も", U"ものの", U"ゆえに", U"故に", U"よって", U"因って", U"一方", U"他方", U"一方で", U"他方で",
    U"一方では", U"他方では", U"一般的", U"一般的に", U"事実", U"他には", U"他にも", U"以上", U"以上から", U"以上のように", U"以上を踏まえて",
    U"仮に", U"仮にも", U"具体的には", U"加えて", U"反対に", U"反面", U"同じく", U"同じように", U"同時に", U"同様に", U"実のところ",
    U"実を言うと", U"実を言えば", U"実際", U"実際に", U"対して", U"当たり前ですが", U"当然ですが", U"換言すると", U"普通", U"最初に",
    U"最後に", U"次いで", U"殊に", U"特に", U"現に", U"百歩譲って", U"百歩譲って仮に", U"第〈1-9〉に", U"結局", U"結果として", U"結果的に",
    U"続いて", U"裏を返せば", U"裏返せば", U"要するに", U"要は", U"言い換えると", U"逆に", U"逆に言えば", U"通常",
};

std::vector<std::u32string> digit_alternatives(char32_t from)
{
    // Indexed by d - '1', so from must lie between '1' and '9'.
    constexpr std::u32string_view full_width = U"１２３４５６７８９";
    constexpr std::u32string_view kanji = U"一二三四五六七八九";
    std::vector<std::u32string> digits;
    // From '2' this yields 8 digits in 3 forms, 24 texts; from '1' it yields 27.
    for (char32_t d = from; d <= U'9'; ++d) {
        const size_t i = d - U'1';
        digits.push_back({d});
        digits.push_back({full_width[i]});
        digits.push_back({kanji[i]});
    }
    return digits;
}

// The alternatives of one "{…}" or "〈…〉" group, whose inside is given.
std::vector<std::u32string> group_alternatives(char32_t opening, std::u32string_view inside)
{
    // Only "1" is special. For any other inside, just the first character is read as the start,
    // and the range always runs to 9.
    if (opening == U'〈') {
        if (inside == U"1")
            return {U"1", U"１", U"一"};
        return digit_alternatives(inside.front());
    }
    // Starts with one empty alternative, so "こ,そ" gives "こ" and "そ", and an empty group gives a
    // single empty text.
    std::vector<std::u32string> alternatives{{}};
    for (char32_t c : inside) {
        if (c == U',')
            alternatives.emplace_back();
        else
            alternatives.back() += c;
    }
    return alternatives;
}

// Every text one pattern stands for.
std::vector<std::u32string> expand(std::u32string_view pattern)
{
    // Starting from one empty text, "{こ,そ,あ,ど}うなると" gives 4 texts and "第〈1-9〉に" gives 27. A group
    // must be closed and must not be nested.
    std::vector<std::u32string> texts{{}};
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        std::vector<std::u32string> pieces;
        if (c == U'{' || c == U'〈') {
            const size_t end = pattern.find(c == U'{' ? U'}' : U'〉', i);
            pieces = group_alternatives(c, pattern.substr(i + 1, end - i - 1));
            i = end;
        } else {
            pieces = {std::u32string(1, c)};
        }
        std::vector<std::u32string> longer;
        for (const auto& text : texts)
            for (const auto& piece : pieces)
                longer.push_back(text + piece);
        texts = std::move(longer);
    }
    return texts;
}

const std::unordered_set<std::u32string>& conjunctions()
{
    // Static local initialised once on first use. Texts that two patterns share are stored once.
    static const std::unordered_set<std::u32string> expanded = [] {
        std::unordered_set<std::u32string> texts;
        for (std::u32string_view pattern : CONJUNCTIONS)
            for (auto& text : expand(pattern))
                texts.insert(std::move(text));
        return texts;
    }();
    return expanded;
}

} // namespace

// Returns the table itself, which lives for the whole program.
const std::array<std::u32string_view, 299>& conjunction_patterns()
{
    return CONJUNCTIONS;
}

bool is_conjunction(std::u32string_view text)
{
    // The view is copied into a string because the set's lookup takes its key type; only
    // whole-text matches count.
    return conjunctions().contains(std::u32string(text));
}

} // namespace zelto::docx2md
