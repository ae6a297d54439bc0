// Rounding, integer division and the PRINT and PRINT USING forms of single-precision numbers.
#include "console/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "console/console.h"
#include "console/seven_digits.h"

namespace vurn {

namespace {

// The largest magnitude the old single-precision format could hold; printing clamps to it.
constexpr float largestSingle = 1.701412e38f;

// Both PRINT and PRINT USING pass numbers through here before taking their digits, so the digit
// code never meets a NaN or an infinity. An infinity becomes the largest magnitude with its own
// sign.
float printable(float v) {
  if (std::isnan(v)) throw ConsoleError("Overflow: a number that is not a number was printed");
  if (std::fabs(v) > largestSingle) return std::copysign(largestSingle, v);
  return v;
}

// The point follows the first digit and the power has at least two places: digits "15" with
// exponent 7 give "1.5E+07", and a single digit gets no point, as in "1E+07".
std::string exponentForm(const std::string& digits, int exponent) {
  std::string s = digits.substr(0, 1);
  if (digits.size() > 1) s += "." + digits.substr(1);
  const std::string power = std::to_string(std::abs(exponent));
  return s + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
}

// The exponent is the power of ten of the first digit. "5" with -2 gives ".05", "12" with 3 is
// filled up to "1200", and "1234" with 1 is split into "12.34".
std::string fixedForm(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "." + std::string(-exponent - 1, '0') + digits;
  if (count <= exponent + 1) return digits + std::string(exponent + 1 - count, '0');
  return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

// The number without the sign place: at most 7 significant digits, no leading 0.
std::string unsignedForm(float v) {
  if (v == 0.0f) return "0";
  SevenDigits d = sevenDigits(v);
  // Trailing zeros must go before the places after the point are counted, or 0.01 would seem to
  // need eight and print with an exponent.
  std::string digits = d.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Digits needed right of the point. For 0.01 one digit is left and the exponent is -2, so 1 - 1
  // + 2 = 2 and it prints ".01"; 0.01234567 needs 8 and becomes "1.234567E-02".
  const int afterPoint = static_cast<int>(digits.size()) - 1 - d.exponent;
  if (d.exponent >= 7 || afterPoint > 7) return exponentForm(digits, d.exponent);
  return fixedForm(digits, d.exponent);
}

// ---- PRINT USING ----

enum class FieldKind { Number, String };

struct Field {
  std::size_t begin = 0;
  std::size_t end = 0;  // one past the last character
  FieldKind kind = FieldKind::Number;
};

std::optional<Field> stringFieldAt(std::string_view format, std::size_t i) {
  if (format[i] == '!' || format[i] == '&') return Field{i, i + 1, FieldKind::String};
  if (format[i] != '\\') return std::nullopt;
  // Only spaces may stand between the two backslashes. With anything else there, or no closing
  // one, the backslash is ordinary text.
  std::size_t j = i + 1;
  while (j < format.size() && format[j] == ' ') ++j;
  if (j < format.size() && format[j] == '\\') return Field{i, j + 1, FieldKind::String};
  return std::nullopt;
}

// A point opens a field only when '#' follows it, so a full stop in the text stays text. Once
// inside, one point is accepted, even as the last character; a second ends the field, so "#.##.#"
// is read as "#.##" and then ".#".
std::optional<Field> numberFieldAt(std::string_view format, std::size_t i) {
  const bool startsField = format[i] == '#' ||
      (format[i] == '.' && i + 1 < format.size() && format[i + 1] == '#');
  if (!startsField) return std::nullopt;
  std::size_t j = i;
  bool point = false;
  while (j < format.size() && (format[j] == '#' || (format[j] == '.' && !point))) {
    point = point || format[j] == '.';
    ++j;
  }
  return Field{i, j, FieldKind::Number};
}

// The next field at or after `from`; '_' makes the character after it literal.
std::optional<Field> nextField(std::string_view format, std::size_t from) {
  for (std::size_t i = from; i < format.size(); ++i) {
    if (format[i] == '_') {
      ++i;
      continue;
    }
    if (auto f = numberFieldAt(format, i)) return f;
    if (auto f = stringFieldAt(format, i)) return f;
  }
  return std::nullopt;
}

// Drops each '_' and keeps the character after it, matching what nextField skips. A '_' at the
// very end has nothing to protect and is printed itself.
std::string literal(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '_' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

Field firstField(std::string_view format) {
  auto field = nextField(format, 0);
  if (!field) {
    throw ConsoleError("Illegal function call: PRINT USING format \"" + std::string(format) +
                       "\" has no field");
  }
  return *field;
}

void checkKind(std::string_view format, const Field& field, FieldKind given) {
  if (field.kind != given) {
    throw ConsoleError("Type mismatch: PRINT USING format \"" + std::string(format) +
                       (given == FieldKind::Number ? "\" needs a string" : "\" needs a number"));
  }
}

// round(|v| x 10^decimals) as decimal digits, halves rounded up on the 7-digit form.
std::string scaledDigits(float v, int decimals) {
  if (v == 0.0f) return "0";
  SevenDigits d = sevenDigits(v);
  // How many of the seven digits lie left of the rounding place. For 3.14159 with 2 decimals it is
  // 0 + 1 + 2 = 3, which keeps "314". At 0 the first digit alone decides, so 0.6 without decimals
  // gives "1"; below 0 the value is under a tenth of the last place and rounds to 0.
  const int keep = d.exponent + 1 + decimals;
  if (keep < 0) return "0";
  if (keep >= 7) return d.digits + std::string(keep - 7, '0');
  std::string n = d.digits.substr(0, keep);
  if (n.empty()) n = "0";
  if (d.digits[keep] >= '5') incrementDigits(n);
  return n;
}

std::string numberField(std::string_view pattern, float v) {
  const std::size_t point = pattern.find('.');
  const bool hasPoint = point != std::string_view::npos;
  const int decimals = hasPoint ? static_cast<int>(pattern.size() - point - 1) : 0;
  const int width = static_cast<int>(pattern.size());

  std::string n = scaledDigits(v, decimals);
  // Pads so that at least one digit stands before the decimals, which also keeps the subtraction
  // below from going under zero. With "##.##", 0.05 arrives as "5", becomes "005" and splits into
  // "0" and "05".
  if (static_cast<int>(n.size()) <= decimals) n.insert(0, decimals + 1 - n.size(), '0');
  std::string whole = n.substr(0, n.size() - decimals);
  const std::string fraction = n.substr(n.size() - decimals);
  while (!whole.empty() && whole.front() == '0') whole.erase(0, 1);
  // Tested after rounding, so a small value whose shown digits are all 0 counts as zero too.
  const bool zero = n.find_first_not_of('0') == std::string::npos;

  std::string body = hasPoint ? "." + fraction : "";
  const std::string sign = v < 0.0f ? "-" : "";
  // A zero keeps its digit; otherwise the 0 before the point only where there is room.
  if (whole.empty() && (zero || static_cast<int>(sign.size() + body.size()) < width)) whole = "0";
  const std::string text = sign + whole + body;
  if (static_cast<int>(text.size()) > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

std::string stringField(std::string_view pattern, std::string_view s) {
  if (pattern == "&") return std::string(s);
  // A backslash field is as wide as its whole pattern, both backslashes included.
  const std::size_t width = pattern == "!" ? 1 : pattern.size();
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace

int cint(float x) {
  // Rounding and comparing in double keeps the limits exact: as a float, the largest int would
  // itself round up to 2147483648. The negated test also catches NaN, which fails every
  // comparison.
  const double r = std::round(static_cast<double>(x));
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) {
    // NaN needs its own message, because strNumber would throw on it while the other text was
    // being built.
    if (std::isnan(x)) throw ConsoleError("Overflow: rounding a value that is not a number");
    throw ConsoleError("Overflow:" + strNumber(x) + " does not fit an integer");
  }
  return static_cast<int>(r);
}

float floorOf(float x) { return std::floor(x); }

int roundedMod(float a, float b) {
  // The zero test comes after rounding, so a divisor of 0.4 also throws. The 64-bit type keeps the
  // lowest int % -1 from overflowing.
  const long long divisor = cint(b);
  if (divisor == 0) throw ConsoleError("Division by zero");
  return static_cast<int>(cint(a) % divisor);
}

int roundedIntDiv(float a, float b) {
  const long long divisor = cint(b);
  if (divisor == 0) throw ConsoleError("Division by zero");
  // Only the lowest int divided by -1 exceeds the range; in 64 bits it gives 2147483648, which the
  // next test rejects.
  const long long q = cint(a) / divisor;
  if (q > std::numeric_limits<int>::max()) throw ConsoleError("Overflow in integer division");
  return static_cast<int>(q);
}

std::string strNumber(float v) {
  v = printable(v);
  return (v < 0.0f ? "-" : " ") + unsignedForm(v);
}

std::string formatNumber(float v) { return strNumber(v) + " "; }

std::string formatUsing(std::string_view format, float v) { return formatUsingAll(format, {v}); }

std::string formatUsingString(std::string_view format, std::string_view s) {
  return formatUsingAll(format, {std::string(s)});
}

// With the format "A# B#" and the values 1, 2 and 3, the output is "A", " 1"-style fields without
// padding and the texts between: "A1 B2A3 B". The last " B" appears because text runs up to the
// next field even when no value is left for it.
std::string formatUsingAll(std::string_view format, const std::vector<UsingValue>& values) {
  Field field = firstField(format);
  if (values.empty()) {
    throw ConsoleError("Missing operand: PRINT USING \"" + std::string(format) + "\" without a value");
  }
  std::string out = literal(format.substr(0, field.begin));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto pattern = format.substr(field.begin, field.end - field.begin);
    if (const float* v = std::get_if<float>(&values[i])) {
      checkKind(format, field, FieldKind::Number);
      out += numberField(pattern, printable(*v));
    } else {
      checkKind(format, field, FieldKind::String);
      out += stringField(pattern, std::get<std::string>(values[i]));
    }
    // The literal text up to the next field; past the last field the format starts again,
    // its text before the first field printed only when another value follows.
    auto next = nextField(format, field.end);
    out += literal(format.substr(field.end, (next ? next->begin : format.size()) - field.end));
    if (next) {
      field = *next;
    } else {
      // firstField has already succeeded on this format, so starting again always finds a field.
      field = firstField(format);
      if (i + 1 < values.size()) out += literal(format.substr(0, field.begin));
    }
  }
  return out;
}

}  // namespace vurn
