// Concrete in compression: the parabolic-rectangular stress law and its
// exact resultants over the compressed part of a rectangle bent about a
// principal axis, of a circle, and of a rectangle bent about a diagonal.
//
// The strain is linear across the depth: ecu at the extreme compression
// fibre, zero at the neutral axis at depth c.  The stress at a compressive
// strain e is f''c (2 e/e0 - (e/e0)^2) below e0 and f''c from e0 up; the
// concrete takes no tension.  Writing k0 = e0/ecu, the stress reaches f''c
// at the distance L = k0 c from the neutral axis, so every resultant is a
// closed form in c, k0 and the shape.
//
// Resultants are nominal: force in kips (compression positive) and moment
// in inch-kips about the centroid, positive when the compressed side is the
// positive side of the axis.
#pragma once

namespace bent::column {

struct Resultant {
  float F = 0;
  float M = 0;
};

// Stress at a strain (no tension); fppc = f''c, eps0 = e0.
float concrete_stress(float eps, float fppc, float eps0);

// Rectangle of depth h (along the axis) and width b.
Resultant concrete_rectangle(float c, float h, float b, float fppc, float k0);

// Circle of radius r, about any axis through its centre.
Resultant concrete_circle(float c, float r, float fppc, float k0);

// Rectangle B x D bent about its diagonal: the neutral axis is parallel to
// the diagonal that leaves the compressed corner out, at the distance c from
// that corner.  az = B D / diagonal is the distance of the corner from the
// diagonal.  M is the moment about that diagonal; its resultant lies on the
// line from the compressed corner through the centroid.
Resultant concrete_diagonal(float c, float diag, float az, float fppc, float k0);

// The angle whose sine is y / sqrt(x^2 + y^2), for x >= 0: the arcsine of
// u taken as angle_of(u, sqrt(1 - u^2)).
float angle_of(float y, float x);

}  // namespace bent::column
