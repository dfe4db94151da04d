/*
 * Small value types for vectors, colors and rectangles, with a few float helpers. Arithmetic
 * returns new values; only += and -= change their left operand. The Lerp functions do not clamp t,
 * so pass it through Mathf::Clamp01 where the result must stay between the ends. The == operators
 * compare exactly; Mathf::Approximately allows a tolerance.
 */
#pragma once

#include <cmath>

namespace Quillane {

struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here, as Vector2 is still incomplete inside its own body; the inline
    // definitions below can be included from several source files.
    static const Vector2 zero;
    static const Vector2 one;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // Lengths up to 1e-6 give the zero vector instead of dividing by almost nothing. {3, 4}
        // has length 5 and becomes {0.6, 0.8}.
        return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // A t outside 0..1 extrapolates: from {0, 0} to {10, 20}, t = 1.5 gives {15, 30}.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Exact comparison, so InputSystem reports Moved for even the smallest change of position.
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 zero;
    static const Vector3 one;

    Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0; xy() goes
    // back and drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    Vector2 xy() const { return {x, y}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-6f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Multiplies component by component: {1, 2, 3} and {2, 2, 2} give {2, 4, 6}.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

inline const Vector2 Vector2::zero{0, 0};
inline const Vector2 Vector2::one{1, 1};
inline const Vector3 Vector3::zero{0, 0, 0};
inline const Vector3 Vector3::one{1, 1, 1};

// Components in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque by default, so Color{} equals Black, while Clear has alpha 0.
    float a = 1;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Gray;

    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Tints one color by the other, alpha included: White changes nothing, and two alphas of 0.5
    // give 0.25.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(Color x, Color y) = default;
};

inline const Color Color::White{1, 1, 1, 1};
inline const Color Color::Black{0, 0, 0, 1};
inline const Color Color::Clear{0, 0, 0, 0};
inline const Color Color::Red{1, 0, 0, 1};
inline const Color Color::Green{0, 1, 0, 1};
inline const Color Color::Blue{0, 0, 1, 1};
inline const Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline const Color Color::Gray{0.5f, 0.5f, 0.5f, 1};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The min and max names hold for sizes of zero or more; with a negative width xMax() falls
    // below xMin() and Contains is false for any point.
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    // Edges count as inside, so {0, 0, 10, 10} contains {10, 10}, and a point on an edge shared by
    // two rectangles is in both.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict comparisons, so rectangles that only touch do not overlap: {0, 0, 10, 10} and {10, 0,
    // 5, 10} fail on 10 < 10.
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

namespace Mathf {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0, 1);
}
// The tolerance is absolute, so it suits values of modest size; near 1000, neighbouring floats
// already differ by more than 1e-5 and only equal values pass.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-5f;
}
// Multiply degrees by this to get radians: 90 gives about 1.5708.
constexpr float Deg2Rad = 3.14159265358979f / 180.0f;
constexpr float Rad2Deg = 180.0f / 3.14159265358979f;
} // namespace Mathf

} // namespace Quillane
