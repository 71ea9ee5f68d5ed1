// The MEMBER PROPERTIES report: two lines per column, then (for more than
// one column) two lines per interior cap span.

#include "properties/properties.hpp"

namespace bent {

namespace {

// '1' starts a new page. The two label lines name, in order, the values of the two lines printed
// for each column.
constexpr std::string_view kColumnHeading =
    "('1',57X,'MEMBER PROPERTIES'/'0',57X,'COLUMN PROPERTIES'/' ',9X,'KT',4X,'COTB',3X,'COTBM',3X,'TLR',4X,"
    "'TRC',4X,'TLC',4X,'DFC',8X,'KL',8X,'FKBR',7X,'PCBR',7X,'PCL',7X,'UFMT',6X,'EITTB',3X,'PSIT',2X,'RGTB'/"
    "' ','CN',7X,'KTM',3X,'COBT',3X,'COBTM',3X,'TRL',4X,'TCR',4X,'TCL',4X,'DFL',8X,'PDF',7X,'FKUBR',6X,"
    "'PCUBR',6X,'FLU',7X,'UFMB',6X,'EILTB',3X,'PSIB',2X,'RGL')";
constexpr std::string_view kColumnLine1 = "('0',I2,F11.1,6F7.4,F11.6,4F11.1,F10.1,F6.1,F6.1)";
constexpr std::string_view kColumnLine2 = "('0',2X,F11.1,6F7.4,F11.4,4F11.1,F10.1,F6.1,F6.1)";

// The carriage control comes from a value. The 8(...I1) groups number the point moment labels 1 to
// 8, once for FMLP and once for FMRP.
constexpr std::string_view kCapHeading =
    "(A1,59X,'CAP PROPERTIES'/' ',9X,'CO',8X,'KML',4X,'COMLR',5X,'FMWT ',8(6X,'FMLP',I1)/' ','CN',7X,'K',9X,"
    "'KMR',4X,'COMRL',5X,'UFEM ',8(6X,'FMRP',I1))";
constexpr std::string_view kCapLine1 = "('0',I2,F11.4,F11.1,F7.4,9F11.4)";
constexpr std::string_view kCapLine2 = "('0',2X,2F11.1,F7.4,F11.1,8F11.4)";

}  // namespace

void properties_report(const Store& s, Report& rep) {
  const ColumnProps& p = s.colp;
  const CapProps& k = s.capp;
  rep.put(kColumnHeading);
  for (int c = 1; c <= s.NCOL; ++c) {
    rep.put(kColumnLine1, {c, p.KT[c], p.COTB[c], p.COTBM[c], p.TLR[c], p.TRC[c], p.TLC[c], p.DFC[c], p.KL[c],
                           p.FKBR[c], p.PCBR[c], p.PCL[c], p.UFMT[c], p.EITTB[c], p.PSIT[c], p.RGTB[c]});
    rep.put(kColumnLine2, {p.KTM[c], p.COBT[c], p.COBTM[c], p.TRL[c], p.TCR[c], p.TCL[c], p.DFL[c], p.PDF[c],
                           p.FKUBR[c], p.PCUBR[c], p.FLU[c], p.UFMB[c], p.EILTB[c], p.PSIB[c], p.RGL[c]});
  }
  // One column has no interior span, so the cap table is skipped.
  if (s.NCOL == 1) return;

  Vals head;
  // More than seven columns starts the cap table on a new page; otherwise it leaves a blank line.
  head.add(s.NCOL > 7 ? '1' : '0');
  // Sixteen label numbers: 1..8 for FMLP, then 1..8 for FMRP.
  for (int g = 0; g < 2; ++g)
    for (int j = 1; j <= 8; ++j) head.add(j);
  rep.put(kCapHeading, head);
  for (int sp = 2; sp <= s.NCOL; ++sp) {
    Vals l1, l2;
    l1.add(sp).add(k.CO[sp]).add(k.KML[sp]).add(k.COMLR[sp]).add(k.FMWT[sp]);
    l2.add(k.K[sp]).add(k.KMR[sp]).add(k.COMRL[sp]).add(k.UFEM[sp]);
    // One moment is printed per loaded point of the span; the layouts have room for eight.
    for (int j = 1; j <= s.cap.NLP[sp]; ++j) {
      l1.add(k.FMLP[sp][j]);
      l2.add(k.FMRP[sp][j]);
    }
    rep.put(kCapLine1, l1);
    rep.put(kCapLine2, l2);
  }
}

}  // namespace bent
