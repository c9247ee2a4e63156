#pragma once
// A length held in EMU (914400 per inch), the unit DrawingML uses, so that
// converting between centimetres, points and twentieths of a point loses
// nothing until the moment a value is written.

#include <cmath>
#include <cstdint>

namespace zelto::ooxml {

class Length {
public:
    constexpr Length() = default;

    static constexpr Length emu(std::int64_t value) { return Length(value); }
    static constexpr Length twips(std::int64_t value) { return Length(value * 635); }
    static Length points(double value) { return Length(std::llround(value * 12700.0)); }
    static Length cm(double value) { return Length(std::llround(value * 360000.0)); }

    constexpr std::int64_t emu() const { return emu_; }
    // Rounded half away from zero.
    std::int64_t twips() const { return std::llround(static_cast<double>(emu_) / 635.0); }
    double points() const { return static_cast<double>(emu_) / 12700.0; }
    double cm() const { return static_cast<double>(emu_) / 360000.0; }

    friend constexpr bool operator==(Length, Length) = default;

private:
    constexpr explicit Length(std::int64_t value) : emu_(value) {}
    std::int64_t emu_ = 0;
};

} // namespace zelto::ooxml
