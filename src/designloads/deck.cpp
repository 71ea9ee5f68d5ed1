#include "designloads/deck.hpp"

#include <string>
#include <vector>

namespace bent {

namespace {

// Drops leading spaces only; an all-space string gives an empty one.
std::string trimmed(const std::string& t) {
  size_t b = t.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : t.substr(b);
}

void append(Deck& deck, std::string_view layout, std::initializer_list<Val> vals, int length) {
  // Lets the writers pass a braced list of mixed values straight to make_record.
  deck.push_back(make_record(layout, std::span<const Val>(vals.begin(), vals.size()), length));
}

}  // namespace

DeckRecord make_record(std::string_view layout, std::span<const Val> vals, int length) {
  DeckRecord rec;
  rec.text = format_record(layout, vals);
  // Shorter text is padded with spaces to the record length; longer text is kept as it is.
  if (static_cast<int>(rec.text.size()) < length) rec.text.append(static_cast<size_t>(length) - rec.text.size(), ' ');
  const std::vector<FieldSpan>& fields = layout_fields(layout);
  // Values pair with layout fields by position, so the values must follow the layout's field
  // order; extras on either side are ignored.
  for (size_t i = 0; i < vals.size() && i < fields.size(); ++i) {
    const FieldSpan& f = fields[i];
    const Val& v = vals[i];
    // A field of no width writes nothing, not even asterisks.
    if (f.w <= 0) continue;
    std::string wide;
    if (f.letter == 'I') {
      int iv = v.kind == Val::Kind::Real ? static_cast<int>(v.f) : v.i;
      if (int_fits(iv, f.w, f.d)) continue;
      // The wide text is formatted in a 24-column field with the layout's d and stripped of its
      // leading padding.
      wide = trimmed(format_int(iv, 24, f.d));
    } else if (f.letter == 'F') {
      float fv = v.kind == Val::Kind::Int ? static_cast<float>(v.i) : v.f;
      if (real_fits(fv, f.w, f.d)) continue;
      // A value that is not finite stays as asterisks: its reader fails.
      wide = trimmed(format_real(fv, 64, f.d));
    } else {
      // Text fields and any other letters are never carried wide.
      continue;
    }
    // Column and width come from the write field, so the reader blanks exactly the columns the
    // writer filled.
    rec.wide.push_back({f.column, f.w, wide});
  }
  return rec;
}

bool read_record(const DeckRecord& rec, std::string_view layout, std::span<const Target> targets) {
  // Without wide values the text is read as it stands.
  if (rec.wide.empty()) return read_layout(rec.text, layout, targets);
  // The asterisks read as a blank field; the wide value then replaces it.
  std::string text = rec.text;
  for (const auto& w : rec.wide) {
    for (int k = 0; k < w.width; ++k) {
      // Columns are 1-based; positions past the end of the text are skipped.
      size_t at = static_cast<size_t>(w.column - 1 + k);
      if (at < text.size()) text[at] = ' ';
    }
  }
  if (!read_layout(text, layout, targets)) return false;
  const std::vector<FieldSpan>& fields = layout_fields(layout);
  for (const auto& w : rec.wide) {
    size_t i = 0;
    while (i < fields.size() && fields[i].column != w.column) ++i;
    if (i >= fields.size() || i >= targets.size()) return false;  // no read field starts there
    const FieldSpan& f = fields[i];
    const Target& t = targets[i];
    bool ok = true;
    // Each wide value is converted to the target's kind: an integer becomes a float, and a real
    // bound for an int target is truncated toward zero.
    if (f.letter == 'I') {
      int v = read_int(w.field, ok);
      if (!ok) return false;
      if (t.kind == Target::Kind::Int) *t.ip = v;
      if (t.kind == Target::Kind::Real) *t.fp = static_cast<float>(v);
    } else if (f.letter == 'F') {
      float v = read_real(w.field, f.d, ok);
      if (!ok) return false;
      if (t.kind == Target::Kind::Real) *t.fp = v;
      if (t.kind == Target::Kind::Int) *t.ip = static_cast<int>(v);
    } else {
      return false;  // a text field cannot take a number
    }
  }
  return true;
}

const DeckRecord* deck_record(const Deck& deck, int r) {
  // A record number of 0 or less, or beyond the deck size, gives nullptr.
  if (r < 1 || r > static_cast<int>(deck.size())) return nullptr;
  return &deck[static_cast<size_t>(r - 1)];
}

// ---------------------------------------------------------------------------
// Writers.

void put_cap_header(Deck& deck, const CapHeader& h) {
  // The 19 values match the layout's 19 fields in order, with lines in the final I2.
  append(deck, kCapHeaderLayout,
         {h.NREC, h.FY, h.FS, h.FPC, h.FC, h.N, h.TOPCL, h.DINCR, h.MINSSP, h.MINSZ, h.MINNO, h.MAINSZ, h.MAXTOP,
          h.MAXBOT, h.STRSZ, h.BOTCL, h.Z, h.ES, h.lines},
         kCapRecLen);
}

void put_cap_point(Deck& deck, char letter, int number, const CapPoint& p) {
  // Letter and number fill the A1 and I2 fields that read_cap_point takes back as one
  // three-character label.
  append(deck, kCapPointWrite, {letter, number, p.MPOS, p.MNEG, p.UPOS, p.UNEG, p.VL, p.VR, p.width, p.depth},
         kCapRecLen);
}

void put_column_count(Deck& deck, int ncol) { append(deck, kColumnCountLayout, {ncol}, kColumnRecLen); }

void put_column_option(Deck& deck, char option, char type) {
  append(deck, kColumnOptionLayout, {option, type}, kColumnRecLen);
}

void put_column_material(Deck& deck, const ColumnMaterial& m) {
  append(deck, kColumnMaterialLayout,
         {m.B, m.D, m.FPC, m.FY, m.PHIC, m.PHIF, m.MINP, m.MAXP, m.CLSP, m.FPPC, m.EC, m.ES, m.STRAIN}, kColumnRecLen);
}

void put_column_reinf(Deck& deck, const ColumnReinf& r) {
  // Faces 1 to 4 are written; the 5X after each face leaves blank the columns that the reader
  // takes as cover.
  append(deck, kColumnReinfWrite,
         {r.mode, r.total, r.size, r.CLEAR, r.nbars[1], r.sizes[1], r.nbars[2], r.sizes[2], r.nbars[3], r.sizes[3],
          r.nbars[4], r.sizes[4]},
         kColumnRecLen);
}

// Only the count is a value; the leading 3 and the trailing 11 are literals of the layout.
void put_column_load(Deck& deck, int count) { append(deck, kColumnLoadWrite, {count}, kColumnRecLen); }

void put_footing_header(Deck& deck, const FootingHeader& h) {
  append(deck, kFootingHeaderWrite,
         {h.N, h.FPC, h.FY, h.FC, h.FS, h.nftg, h.SOILWT, h.ALLSP, h.EDGE, h.MINPSP, h.MAXPSP, h.RBCLR, h.PDEPTH,
          h.PILCAP, h.PILUPL},
         kFootingRecLen);
}

void put_footing(Deck& deck, const FootingRec& f) {
  append(deck, kFootingWrite,
         {f.FTYPE, f.B, f.D, f.T, f.CB, f.CD, f.SHT, f.NP, f.SYM, f.BP, f.DP, f.DELB, f.DELD, f.DELT, f.RBD, f.RDB,
          f.nloads, f.FSAME},
         kFootingRecLen);
}

void put_footing_load(Deck& deck, const ComboTag& tag, const FootingSlot& s, int column) {
  // LLID is passed as exactly four characters, so it needs no terminator; column goes into the
  // final I2, which the reader takes as a real.
  append(deck, kFootingLoadWrite,
         {tag.group, std::string_view(tag.LLID, 4), tag.wind, tag.R, tag.ES, tag.CF, tag.SF, s.PS, s.MTS, s.VTS, s.MLS,
          s.VLS, s.PF, s.MTF, s.VTF, s.MLF, s.VLF, column},
         kFootingRecLen);
}

// ---------------------------------------------------------------------------
// Readers.

bool read_cap_header(const Deck& deck, int r, CapHeader& h) {
  const DeckRecord* rec = deck_record(deck, r);
  // The && returns false for a missing record before any field is touched.
  return rec && read_record(*rec, kCapHeaderLayout,
                            {h.NREC, h.FY, h.FS, h.FPC, h.FC, h.N, h.TOPCL, h.DINCR, h.MINSSP, h.MINSZ, h.MINNO,
                             h.MAINSZ, h.MAXTOP, h.MAXBOT, h.STRSZ, h.BOTCL, h.Z, h.ES, h.lines});
}

bool read_cap_point(const Deck& deck, int r, CapPoint& p) {
  const DeckRecord* rec = deck_record(deck, r);
  // Target(p.label, 3) takes the written letter and two-digit number as one three-character label.
  return rec && read_record(*rec, kCapPointRead,
                            {Target(p.label, 3), p.MPOS, p.MNEG, p.UPOS, p.UNEG, p.VL, p.VR, p.width, p.depth});
}

bool read_column_count(const Deck& deck, int r, int& ncol) {
  const DeckRecord* rec = deck_record(deck, r);
  return rec && read_record(*rec, kColumnCountLayout, {ncol});
}

bool read_column_option(const Deck& deck, int r, ColumnOption& o) {
  const DeckRecord* rec = deck_record(deck, r);
  return rec && read_record(*rec, kColumnOptionLayout, {o.option, o.type});
}

bool read_column_material(const Deck& deck, int r, ColumnMaterial& m) {
  const DeckRecord* rec = deck_record(deck, r);
  return rec && read_record(*rec, kColumnMaterialLayout,
                            {m.B, m.D, m.FPC, m.FY, m.PHIC, m.PHIF, m.MINP, m.MAXP, m.CLSP, m.FPPC, m.EC, m.ES,
                             m.STRAIN});
}

bool read_column_reinf(const Deck& deck, int r, ColumnReinf& x) {
  const DeckRecord* rec = deck_record(deck, r);
  // Unlike the writer, this reads a cover for each face from the F5.3 that sits where the writer
  // put 5X.
  return rec && read_record(*rec, kColumnReinfRead,
                            {x.mode, x.total, x.size, x.CLEAR, x.nbars[1], x.sizes[1], x.cover[1], x.nbars[2],
                             x.sizes[2], x.cover[2], x.nbars[3], x.sizes[3], x.cover[3], x.nbars[4], x.sizes[4],
                             x.cover[4]});
}

bool read_column_load(const Deck& deck, int r, ColumnLoad& l) {
  const DeckRecord* rec = deck_record(deck, r);
  // source, axis1 and axis2 take the literal digits that the writer puts around the count.
  return rec && read_record(*rec, kColumnLoadRead, {l.source, l.count, l.axis1, l.axis2});
}

bool read_footing_header(const Deck& deck, int r, FootingHeader& h) {
  const DeckRecord* rec = deck_record(deck, r);
  // h.type takes the literal record-type digit 1 that the writer puts first.
  return rec && read_record(*rec, kFootingHeaderRead,
                            {h.type, h.N, h.FPC, h.FY, h.FC, h.FS, h.nftg, h.SOILWT, h.ALLSP, h.EDGE, h.MINPSP,
                             h.MAXPSP, h.RBCLR, h.PDEPTH, h.PILCAP, h.PILUPL});
}

bool read_footing(const Deck& deck, int r, FootingRec& f) {
  const DeckRecord* rec = deck_record(deck, r);
  return rec && read_record(*rec, kFootingRead,
                            {f.type, f.FTYPE, f.B, f.D, f.T, f.CB, f.CD, f.SHT, f.NP, f.SYM, f.BP, f.DP, f.DELB,
                             f.DELD, f.DELT, f.RBD, f.RDB, f.nloads, f.FSAME});
}

bool read_footing_load(const Deck& deck, int r, FootingLoad& l) {
  const DeckRecord* rec = deck_record(deck, r);
  // wind is read as F2.1 and column as F2.0 from the I2 fields the writer put there.
  return rec && read_record(*rec, kFootingLoadRead,
                            {l.type, l.group, Target(l.LLID, 4), l.wind, l.R, l.ES, l.CF, l.SF, l.PS, l.MTS, l.VTS,
                             l.MLS, l.VLS, l.PF, l.MTF, l.VTF, l.MLF, l.VLF, l.column});
}

}  // namespace bent
