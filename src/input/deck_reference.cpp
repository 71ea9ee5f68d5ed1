/*
 * Builds the generated parts of the deck reference from the card descriptions. fields_table writes
 * one markdown row per field, pairing each CardField with its FieldSpan by position, and
 * rules_list keeps only the rules whose card is the one asked for. regenerate_reference walks a
 * document from marker to marker, copies each opening marker line as it stands and replaces the
 * text up to the closing marker with the table or list that the marker's key names. kNames
 * supplies the card names both to marker_name and to that key matching.
 */
#include "input/deck_reference.hpp"

#include <cstdlib>

namespace bent::deck {

namespace {

// Indexed by the CardKind value, so the order must follow the enumerators of CardKind.
const char* const kNames[kCardKinds] = {"header", "design-data", "steel", "cap",  "column",    "footing",
                                        "wind2",  "wind3",       "misc",  "load-first", "load-next"};

// Text set as code: `F'C`.
std::string code(std::string_view text) {
  std::string t(1, '`');
  t += text;
  t += '`';
  return t;
}

// "F5.3: real, 3 implied decimals" and the like.
std::string format_words(const FieldSpan& f, const char* edit) {
  std::string t = code(edit) + " ";
  switch (f.letter) {
    case 'I': return t + "integer";
    case 'A': return t + "text";
    default:
      if (f.d == 0) return t + "real";
      return t + "real, " + std::to_string(f.d) + " implied decimal" + (f.d == 1 ? "" : "s");
  }
}

// A cell: the pipe of a table cell escaped.
std::string cell(std::string_view text) {
  std::string t;
  for (char c : text) {
    if (c == '|') t += '\\';
    t += c;
  }
  return t;
}

std::string codes_words(const CardField& f) {
  std::string t;
  for (const FieldCode& c : f.codes) {
    if (!t.empty()) t += "; ";
    // The code blank is written as a plain word; every other code is set in backticks.
    t += c.code == std::string_view("blank") ? std::string("blank") : code(c.code);
    t += ": ";
    t += c.means;
  }
  return t;
}

}  // namespace

const char* marker_name(CardKind kind) { return kNames[static_cast<size_t>(kind)]; }

std::string fields_table(CardKind kind) {
  const CardDescription& d = card(kind);
  const std::vector<FieldSpan>& cols = columns(kind);
  std::string t = "| Columns | Field | Format | Units | Blank | Meaning and codes |\n|---|---|---|---|---|---|\n";
  for (size_t k = 0; k < d.fields.size(); ++k) {
    const CardField& f = d.fields[k];
    const FieldSpan& c = cols[k];
    // A field one column wide shows a single column; column 4 with width 5 gives 4-8.
    const std::string range =
        c.w <= 1 ? std::to_string(c.column) : std::to_string(c.column) + "-" + std::to_string(c.column + c.w - 1);
    std::string units = std::string_view(f.units) == "#" ? std::string("bar size") : std::string(f.units);
    // An empty blank text shows as 0 for numeric fields and as nothing for text fields.
    std::string blank = *f.blank ? std::string(f.blank) : c.letter == 'A' ? std::string() : std::string("0");
    std::string means = f.means;
    if (!f.codes.empty()) means += ": " + codes_words(f);
    t += "| " + range + " | " + code(f.name) + " | " + format_words(c, f.edit) + " | " + cell(units) + " | " +
         cell(blank) + " | " + cell(means) + " |\n";
  }
  return t;
}

std::string rules_list(CardKind kind) {
  std::string t;
  for (const RuleText& r : all_rules()) {
    if (r.card != kind) continue;
    t += "- ";
    if (*r.field) {
      t += code(r.field);
      // A field that lives on another card carries that card's numbers.
      if (r.fieldCard != kind) t += " (card " + std::string(card(r.fieldCard).numbers) + ")";
      t += ": ";
    }
    t += r.words;
    t += ".\n";
  }
  return t;
}

std::string regenerate_reference(std::string_view doc, std::string& unknown) {
  static constexpr std::string_view kOpen = "<!-- generated: ";
  static constexpr std::string_view kClose = "<!-- end generated -->";
  unknown.clear();
  std::string out;
  size_t p = 0;
  while (true) {
    const size_t open = doc.find(kOpen, p);
    if (open == std::string_view::npos) break;
    // The key runs from the end of the opening tag to the first --> after it; the body starts
    // after the marker line's newline and ends at the closing marker.
    const size_t openEnd = doc.find("-->", open);
    const size_t lineEnd = doc.find('\n', open);
    const size_t close = doc.find(kClose, open);
    if (openEnd == std::string_view::npos || lineEnd == std::string_view::npos || close == std::string_view::npos) {
      unknown = "an unclosed generated part";
      break;
    }
    std::string key(doc.substr(open + kOpen.size(), openEnd - open - kOpen.size()));
    while (!key.empty() && key.back() == ' ') key.pop_back();
    std::string body;
    bool found = false;
    for (int k = 0; k < kCardKinds; ++k) {
      const auto kind = static_cast<CardKind>(k);
      if (key == std::string("card ") + kNames[k]) {
        body = fields_table(kind);
        found = true;
      } else if (key == std::string("rules ") + kNames[k]) {
        body = rules_list(kind);
        found = true;
      }
    }
    // Only the first unknown key is reported, and its body is copied back unchanged.
    if (!found && unknown.empty()) unknown = key;
    out += doc.substr(p, lineEnd + 1 - p);
    out += found ? body : std::string(doc.substr(lineEnd + 1, close - lineEnd - 1));
    // The closing marker stays ahead of p, so the next round or the final copy writes it out.
    p = close;
  }
  // After the last marker, or after an unclosed part, the rest of the document is copied as it
  // stands.
  out += doc.substr(p);
  return out;
}

}  // namespace bent::deck
