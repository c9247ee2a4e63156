#pragma once
// A length held in EMU (914400 per inch), the unit DrawingML uses, so that
// converting between centimetres, points and twentieths of a point loses
// nothing until the moment a value is written.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zelto::ooxml {

class Length {
public:
    constexpr Length() = default;

    static constexpr Length emu(std::int64_t value) { return Length(value); }
    static constexpr Length twips(std::int64_t value) { return Length(value * 635); }
    static Length points(double value) { return from_double_emu(value * 12700.0); }
    static Length cm(double value) { return from_double_emu(value * 360000.0); }
    // Whole twentieths of a point, the fraction cut off.
    static Length whole_twips(double value) { return from_double_emu(std::trunc(value) * 635.0); }

    constexpr std::int64_t emu() const { return emu_; }
    // Rounded half away from zero.
    std::int64_t twips() const { return std::llround(static_cast<double>(emu_) / 635.0); }
    double points() const { return static_cast<double>(emu_) / 12700.0; }
    double cm() const { return static_cast<double>(emu_) / 360000.0; }

    friend constexpr bool operator==(Length, Length) = default;

    // Far beyond any page, yet twips and points of it stay exact in a double.
    static constexpr std::int64_t largest_emu = std::int64_t{1} << 50;

private:
    constexpr explicit Length(std::int64_t value) : emu_(value) {}
    // Saturated, as a length from user input may be any double (NaN is 0).
    static Length from_double_emu(double emu)
    {
        constexpr double largest = static_cast<double>(largest_emu);
        return Length(std::isnan(emu) ? 0 : std::llround(std::clamp(emu, -largest, largest)));
    }
    std::int64_t emu_ = 0;
};

} // namespace zelto::ooxml
