#pragma once
// The pixels of the ellipse inscribed in a rectangle with exclusive right and bottom edges: a
// pixel belongs to it when its centre lies inside or on the ellipse. Each row's pixels form one
// run, symmetric about the rectangle's centre line.

namespace gdi::detail {

class EllipseRows {
public:
    // Sides longer than MaxSide are refused (Valid() is false): the exact test squares them.
    static constexpr int MaxSide = 32767;

    EllipseRows(int left, int top, int right, int bottom);

    bool Valid() const { return valid_; }

    // The run of row y as x0 .. x1 - 1; false when the row has none.
    bool Row(int y, int& x0, int& x1) const;

private:
    int left_;
    int top_;
    long long width_;
    long long height_;
    bool valid_;
};

}  // namespace gdi::detail
