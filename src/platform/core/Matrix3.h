#pragma once
// A 3 x 3 matrix for the runtime's transform arithmetic: rotations from Euler angles in degrees
// (applied Z, then X, then Y), scales, products and inverses. Runtime-internal.
#include <cmath>

#include "platform/core/Vec3.h"

namespace sp {

struct Matrix3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Matrix3 Scale(const Vec3& s) {
    Matrix3 r;
    r.m[0][0] = s.x, r.m[1][1] = s.y, r.m[2][2] = s.z;
    return r;
  }

  // The rotation Ry * Rx * Rz: a vector is turned about z first, then x, then y.
  static Matrix3 FromEuler(const Vec3& degrees) {
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    double cx = std::cos(degrees.x * kRad), sx = std::sin(degrees.x * kRad);
    double cy = std::cos(degrees.y * kRad), sy = std::sin(degrees.y * kRad);
    double cz = std::cos(degrees.z * kRad), sz = std::sin(degrees.z * kRad);
    Matrix3 r;
    r.m[0][0] = static_cast<float>(cy * cz + sy * sx * sz);
    r.m[0][1] = static_cast<float>(-cy * sz + sy * sx * cz);
    r.m[0][2] = static_cast<float>(sy * cx);
    r.m[1][0] = static_cast<float>(cx * sz);
    r.m[1][1] = static_cast<float>(cx * cz);
    r.m[1][2] = static_cast<float>(-sx);
    r.m[2][0] = static_cast<float>(-sy * cz + cy * sx * sz);
    r.m[2][1] = static_cast<float>(sy * sz + cy * sx * cz);
    r.m[2][2] = static_cast<float>(cy * cx);
    return r;
  }

  // Euler angles in degrees, each in [0, 360), of a pure rotation.
  Vec3 ToEuler() const {
    constexpr double kDeg = 180.0 / 3.14159265358979323846;
    double sx = -m[1][2];
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    double x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999) {
      y = std::atan2(m[0][2], m[2][2]);
      z = std::atan2(m[1][0], m[1][1]);
    } else {  // looking straight up or down: the turn about z folds into y
      y = std::atan2(-m[2][0], m[0][0]);
      z = 0;
    }
    return {Wrap(x * kDeg), Wrap(y * kDeg), Wrap(z * kDeg)};
  }

  Matrix3 operator*(const Matrix3& o) const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
  }
  Vec3 operator*(const Vec3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Matrix3 Transposed() const {
    Matrix3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    return r;
  }
  // The inverse; a singular matrix (a zero scale) gives the zero matrix.
  Matrix3 Inverse() const {
    double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 r;
    if (std::abs(det) < 1e-12) {
      for (auto& row : r.m)
        for (float& v : row) v = 0;
      return r;
    }
    double inv = 1.0 / det;
    auto at = [&](int i, int j) { return static_cast<double>(m[i][j]); };
    r.m[0][0] = static_cast<float>((at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) * inv);
    r.m[0][1] = static_cast<float>((at(0, 2) * at(2, 1) - at(0, 1) * at(2, 2)) * inv);
    r.m[0][2] = static_cast<float>((at(0, 1) * at(1, 2) - at(0, 2) * at(1, 1)) * inv);
    r.m[1][0] = static_cast<float>((at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2)) * inv);
    r.m[1][1] = static_cast<float>((at(0, 0) * at(2, 2) - at(0, 2) * at(2, 0)) * inv);
    r.m[1][2] = static_cast<float>((at(0, 2) * at(1, 0) - at(0, 0) * at(1, 2)) * inv);
    r.m[2][0] = static_cast<float>((at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0)) * inv);
    r.m[2][1] = static_cast<float>((at(0, 1) * at(2, 0) - at(0, 0) * at(2, 1)) * inv);
    r.m[2][2] = static_cast<float>((at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0)) * inv);
    return r;
  }

 private:
  static float Wrap(double degrees) {
    double w = std::fmod(degrees, 360.0);
    if (w < 0) w += 360.0;
    if (w >= 360.0 - 1e-4) w = 0;  // -0.00001 reads as 0, not 359.99999
    if (std::abs(w) < 1e-4) w = 0;
    return static_cast<float>(w);
  }
};

}  // namespace sp
