#pragma once
// Number notations of Japanese legal numbering, both ways: n2c_ writes a
// number (form n plain, p parenthesised, c circled; series arab, kata, alph,
// kanj), c2n_ reads one back. Writing out of range gives "〓" and a warning;
// reading gives -1 for a text not in the notation.

#include "common/warning_target.hpp"

#include <string>
#include <string_view>

namespace zelto::common {

std::u32string n2c_n_arab(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_p_arab(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_c_arab(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_n_kata(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_p_kata(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_c_kata(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_n_alph(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_p_alph(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_c_alph(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_n_kanj(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_p_kanj(long long n, WarningTarget* md_line = nullptr);
std::u32string n2c_c_kanj(long long n, WarningTarget* md_line = nullptr);

long long c2n_n_arab(std::u32string_view text);
long long c2n_p_arab(std::u32string_view text);
long long c2n_c_arab(std::u32string_view text);
long long c2n_n_kata(std::u32string_view text);
long long c2n_p_kata(std::u32string_view text);
long long c2n_c_kata(std::u32string_view text);
long long c2n_n_alph(std::u32string_view text);
long long c2n_p_alph(std::u32string_view text);
long long c2n_c_alph(std::u32string_view text);
long long c2n_n_kanj(std::u32string_view text);
long long c2n_p_kanj(std::u32string_view text);
long long c2n_c_kanj(std::u32string_view text);

} // namespace zelto::common
