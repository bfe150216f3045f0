#pragma once
// Handles of drawing objects: small typed values naming a slot in the object tables, never
// pointers. A handle carries its kind and the generation of its slot, so a handle kept after
// DeleteObject no longer names anything even when the slot is reused.
//
// Pens, brushes, fonts and bitmaps convert to HGDIOBJ; HGDIOBJ converts back only explicitly
// (`(HBRUSH)GetStockObject(NULL_BRUSH)` or `HBRUSH{obj}`), as the program's casts expect.

#include <cstddef>
#include <cstdint>

namespace gdi {

enum class ObjectKind : std::uint8_t { None = 0, Pen, Brush, Font, Bitmap, DeviceContext };

// Layout of a handle's value: kind in the top byte, slot generation in the next 24 bits,
// slot index + 1 in the low 32 bits. Zero is the null handle.
constexpr std::uint64_t MakeHandleValue(ObjectKind kind, std::uint32_t generation,
                                        std::uint32_t index) {
    return (static_cast<std::uint64_t>(kind) << 56) |
           (static_cast<std::uint64_t>(generation & 0xFFFFFFu) << 32) |
           (static_cast<std::uint64_t>(index) + 1u);
}
constexpr ObjectKind KindOf(std::uint64_t value) {
    return static_cast<ObjectKind>(value >> 56);
}
constexpr std::uint32_t GenerationOf(std::uint64_t value) {
    return static_cast<std::uint32_t>((value >> 32) & 0xFFFFFFu);
}
// Only meaningful for a non-null value.
constexpr std::uint32_t IndexOf(std::uint64_t value) {
    return static_cast<std::uint32_t>(value & 0xFFFFFFFFu) - 1u;
}

}  // namespace gdi

// Any drawing object: what GetStockObject and SelectObject(dc, HGDIOBJ) hand back.
struct HGDIOBJ {
    std::uint64_t value = 0;

    constexpr HGDIOBJ() = default;
    constexpr HGDIOBJ(std::nullptr_t) {}
    constexpr explicit HGDIOBJ(std::uint64_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const HGDIOBJ&) const = default;
    constexpr gdi::ObjectKind Kind() const { return gdi::KindOf(value); }
};

namespace gdi {

// One typed handle per kind of drawing object.
template <ObjectKind Kind>
struct TypedHandle {
    std::uint64_t value = 0;

    constexpr TypedHandle() = default;
    constexpr TypedHandle(std::nullptr_t) {}
    constexpr explicit TypedHandle(std::uint64_t v) : value(v) {}
    // A generic handle of another kind becomes the null handle.
    constexpr explicit TypedHandle(HGDIOBJ obj) : value(obj.Kind() == Kind ? obj.value : 0) {}
    constexpr operator HGDIOBJ() const { return HGDIOBJ{value}; }
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const TypedHandle&) const = default;
};

}  // namespace gdi

using HPEN = gdi::TypedHandle<gdi::ObjectKind::Pen>;
using HBRUSH = gdi::TypedHandle<gdi::ObjectKind::Brush>;
using HFONT = gdi::TypedHandle<gdi::ObjectKind::Font>;
using HBITMAP = gdi::TypedHandle<gdi::ObjectKind::Bitmap>;

// A device context is not a drawing object: it cannot be selected or passed to DeleteObject.
struct HDC {
    std::uint64_t value = 0;

    constexpr HDC() = default;
    constexpr HDC(std::nullptr_t) {}
    constexpr explicit HDC(std::uint64_t v) : value(v) {}
    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const HDC&) const = default;
};
