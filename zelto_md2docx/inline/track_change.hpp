#pragma once
// Whether text stands inside a tracked deletion ("->" ... "<-") or insertion
// ("+>" ... "<+").

namespace zelto::md2docx {

enum class TrackChange { none, deletion, insertion };

} // namespace zelto::md2docx
