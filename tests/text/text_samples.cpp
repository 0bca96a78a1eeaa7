/*
 * Converts between UTF-8 and code points, reads numbers out of texts, fills placeholders and
 * supplies the fixed list of text keys. NumbersIn works on the output of CodePoints, so that a
 * full-width digit, three bytes in UTF-8, can be compared as one character. Utf8 reverses
 * CodePoints for well-formed text. Neither conversion reports malformed input.
 */
#include "tests/text/text_samples.h"

#include <utility>

std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length, which relies on the text being valid UTF-8 and
    // starting on a character boundary.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For the bytes C3 A9 the lead gives 3, and the loop makes it (3 << 6) | 0x29 =
    // 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The second condition stops a character cut short at the end from reading past the text.
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(value);
    i += length;
  }
  return out;
}

std::vector<int> NumbersIn(std::string_view text) {
  std::vector<int> numbers;
  bool inNumber = false;
  for (char32_t c : CodePoints(text)) {
    const int digit = c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0')
                      : c >= U'０' && c <= U'９' ? static_cast<int>(c - U'０')
                                                 : -1;
    if (digit < 0) {
      // Anything but a digit ends the number, separators included, and signs are ignored: "1,000"
      // gives 1 and 0, and "-5" gives 5.
      inNumber = false;
    } else if (inNumber) {
      // Digits of both widths may mix within one number. The value is an int with no overflow
      // check, so texts must keep to numbers that fit.
      numbers.back() = numbers.back() * 10 + digit;
    } else {
      numbers.push_back(digit);
      inNumber = true;
    }
  }
  return numbers;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    // The ranges mirror the lengths that CodePoints reads: below 0x80 one byte, below 0x800 two,
    // below 0x10000 three, otherwise four. 0xE9 becomes C3 A9 again.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

const std::vector<int>& CatalogueKeys() {
  // Built on the first call and shared by reference afterwards. The runs must stay ascending and
  // apart, since an overlap would list a key twice. The review listing test compares the size of
  // this list with each listing, so a changed run needs the listings changed as well.
  static const std::vector<int> keys = [] {
    // Runs of consecutive keys; a run of one key has equal ends.
    static constexpr std::pair<int, int> kRuns[] = {
        {100, 105},   {110, 115},   {120, 125},   {130, 135},   {140, 145},   {150, 155},
        {160, 165},   {170, 175},   {180, 185},   {190, 195},   {200, 205},   {210, 215},
        {220, 225},   {230, 235},   {240, 245},   {250, 255},   {260, 265},   {270, 275},
        {280, 285},   {290, 295},   {300, 305},   {310, 315},   {320, 325},   {330, 335},
        {340, 345},   {350, 355},   {360, 365},   {370, 375},   {401, 410},   {421, 423},
        {500, 505},   {510, 515},   {520, 525},   {530, 535},   {540, 545},   {550, 555},
        {560, 565},   {570, 575},   {580, 585},   {590, 595},   {600, 605},   {610, 615},
        {620, 625},   {630, 635},   {640, 645},   {650, 655},   {660, 665},   {670, 673},
        {680, 683},   {690, 693},   {700, 703},   {710, 713},   {720, 723},   {730, 733},
        {740, 743},   {750, 753},   {760, 763},   {770, 773},   {780, 785},   {790, 795},
        {800, 805},   {810, 815},   {820, 825},   {830, 835},   {840, 845},   {850, 855},
        {860, 865},   {870, 875},   {880, 885},   {890, 895},   {900, 905},   {910, 915},
        {920, 925},   {930, 935},   {940, 945},   {950, 955},   {960, 965},   {970, 975},
        {980, 985},   {990, 993},   {1000, 1003}, {1010, 1013}, {1020, 1023}, {1030, 1033},
        {1040, 1043}, {1050, 1053}, {1060, 1063}, {1070, 1075}, {1080, 1080}, {1090, 1090},
        {1100, 1100}, {1110, 1115}, {1120, 1120}, {1130, 1135}, {1140, 1145}, {1150, 1155},
        {1160, 1165}, {1170, 1175}, {1180, 1185}, {4001, 4009}, {4051, 4060}, {4101, 4110},
        {4201, 4233}, {5001, 5017}, {5020, 5291}, {6001, 6140}, {6150, 6418}, {6501, 6509},
        {6551, 6560}, {6601, 6610}, {6701, 6733}, {6801, 6876}, {7001, 7019}, {7051, 7072},
        {7101, 7118}, {7151, 7172}, {7201, 7207}, {7301, 7322}, {7401, 7422}, {7501, 7522},
        {7601, 7630}, {7701, 7788}, {8001, 8009}, {8101, 8140}, {8150, 8168}, {8201, 8499},
        {8501, 8799}, {8900, 8921}, {9001, 9016}, {9101, 9130}, {9500, 9918}};
    std::vector<int> all;
    for (const auto& [first, last] : kRuns) {
      // Both ends belong to the run: {421, 423} adds 421, 422 and 423.
      for (int key = first; key <= last; ++key) all.push_back(key);
    }
    return all;
  }();
  return keys;
}

std::string FormatText(std::string_view text, const std::vector<std::string>& arguments) {
  std::string out(text);
  // Placeholders are filled in index order, at each place where they stand; those with no argument
  // stay as they are. "{0}/{1}" with "3" and "9" becomes "3/9".
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string placeholder = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted argument, so an argument that holds its own
    // placeholder cannot make the loop run forever.
    for (std::size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + arguments[i].size())) {
      out.replace(at, placeholder.size(), arguments[i]);
    }
  }
  return out;
}
