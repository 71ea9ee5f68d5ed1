// Vertical stirrups of one side of a cap point (two legs of the stirrup
// bar).  The service load and load factor methods differ only in their
// constants: the concrete shear stress vc, the largest stress the stirrups
// may carry, the stress above which the spacing limit is halved, and the
// steel stress that sizes the stirrups (fs or fy).
#include <algorithm>

#include "cap/mechanics.hpp"

namespace bent {

int design_stirrups(const CapConstants& k, const CapSection& sec, float DTS, float V, CapStirrups& out) {
  out = CapStirrups{};
  const float b = sec.b;
  const float d = sec.h - DTS;
  if (!(d > 0.0f)) return kRetryDeeper;
  const float v = V / (b * d);
  const float vs = v - k.vc;
  if (vs > k.vsMax) return kRetryDeeper;  // web too thin for the shear
  if (v <= k.halfVc) return kDesigned;    // no stirrups required

  out.maxSpacing = std::min(d / 2.0f, 24.0f);
  const float steel = k.method == 'S' ? k.fs : k.fy;
  out.AVIN = std::max(vs * b / steel, sec.AVMIN);
  if (vs > k.vsHalve) out.maxSpacing = out.maxSpacing / 2.0f;
  out.spacing = std::min(k.AV / out.AVIN, out.maxSpacing);
  if (out.spacing < k.MINSSP) {
    // Too close: pair the stirrups at twice the spacing.
    out.spacing = std::min(2.0f * out.spacing, out.maxSpacing);
    out.mark = 'D';
    if (out.spacing < k.MINSSP) return kRetryDeeper;
  }
  return kDesigned;
}

}  // namespace bent
