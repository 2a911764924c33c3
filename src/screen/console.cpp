#include "screen/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/keys.h"

namespace plotmere {
namespace {

constexpr std::uint16_t kBlankCell = (kConsoleAttr << 8) | ' ';
constexpr int kSignificantDigits = 16;
constexpr double kMaxDelaySeconds = 86400;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Plain notation: the integer digits, then a point and the rest, no 0 before the point.
std::string PlainDigits(const std::string& digits, int exponent) {
  if (exponent < 0) return "." + std::string(-exponent - 1, '0') + digits;
  const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits)
    return digits + std::string(integerDigits - digits.size(), '0');
  return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string ExponentDigits(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

}  // namespace

std::string NumberToText(double value) {
  const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return sign + "Inf";
  if (value == 0) return " 0";

  // The C library rounds the exact binary value to 16 significant digits, ties to even.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
  const std::string scientific = buffer;  // d.ddddddddddddddde[+-]xx
  const std::size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  digits.erase(std::max<std::size_t>(1, digits.find_last_not_of('0') + 1));

  const bool plain = exponent >= -1 && exponent <= 15;
  return sign + (plain ? PlainDigits(digits, exponent) : ExponentDigits(digits, exponent));
}

float ParseNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\n')) ++i;

  std::string number;  // the accepted characters, in a form strtof reads the same way
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) number += line[i++];
  const std::size_t mantissaStart = number.size();
  while (i < line.size() && IsDigit(line[i])) number += line[i++];
  if (i < line.size() && line[i] == '.') {
    number += line[i++];
    while (i < line.size() && IsDigit(line[i])) number += line[i++];
  }
  const bool hasDigits =
      std::any_of(number.begin() + static_cast<long>(mantissaStart), number.end(), IsDigit);
  if (!hasDigits) return 0;

  if (i < line.size() && std::string_view("EeDd").find(line[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) exponent += line[j++];
    const std::size_t expDigits = j;
    while (j < line.size() && IsDigit(line[j])) exponent += line[j++];
    if (j > expDigits) number += exponent;
  }
  // strtof rounds to the nearest single and gives an infinity past the single range.
  return std::strtof(number.c_str(), nullptr);
}

std::string FirstField(std::string_view line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return std::string(line.substr(0, line.find('"')));
  }
  return std::string(line.substr(0, line.find(',')));
}

void Console::SetCell(int row, int col, char c) {
  machine_.video[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))] =
      static_cast<std::uint16_t>((kConsoleAttr << 8) | static_cast<unsigned char>(c));
}

void Console::ClearScreen() {
  std::fill_n(machine_.video.begin(), kScreenCells, kBlankCell);
  row_ = 1;
  col_ = 1;
}

void Console::NewLine() {
  col_ = 1;
  if (row_ < kTextRows) {
    ++row_;
    return;
  }
  // Rows 2 to 24 move up one; row 1 is overwritten and row 25 never moves.
  auto& video = machine_.video;
  std::copy(video.begin() + kScreenCols, video.begin() + kTextRows * kScreenCols, video.begin());
  std::fill_n(video.begin() + (kTextRows - 1) * kScreenCols, kScreenCols, kBlankCell);
}

void Console::PutChar(char c) {
  SetCell(row_, col_, c);
  if (++col_ > kScreenCols) NewLine();
}

void Console::PrintText(std::string_view text) {
  if (text.empty()) return;
  if (col_ - 1 + static_cast<long>(text.size()) > kScreenCols) NewLine();
  for (char c : text) PutChar(c);
}

void Console::PrintNumber(double value) {
  PrintText(NumberToText(value) + " ");
}

void Console::TabTo(int column) {
  const int target = column >= 1 && column <= 256 ? (column - 1) % kScreenCols + 1 : 1;
  if (target < col_) NewLine();
  while (col_ < target) PutChar(' ');
}

Key Console::WaitKey() {
  machine_.WaitForKey();
  return machine_.PollKey();
}

std::string Console::ReadLine() {
  PrintText("? ");
  std::string line;
  for (;;) {
    machine_.ShowCursor(row_, col_);
    const Key key = WaitKey();
    if (key == keys::kEnter) break;
    if (key == keys::kBackspace || key == keys::Left() || key == keys::kEsc) {
      const std::size_t keep =
          key == keys::kEsc ? 0 : line.size() - std::min<std::size_t>(1, line.size());
      while (line.size() > keep) {
        line.pop_back();
        // Step back one cell, onto the end of the previous row if the echo had wrapped.
        if (col_ > 1) {
          --col_;
        } else if (row_ > 1) {
          --row_;
          col_ = kScreenCols;
        }
        SetCell(row_, col_, ' ');
      }
    } else if (key.size() == 1 && key[0] >= 32 && key[0] <= 126 && line.size() < kMaxInputLength) {
      line += key[0];
      PutChar(key[0]);
    }
  }
  machine_.HideCursor();
  NewLine();
  return line;
}

float Console::InputNumber() {
  return ParseNumber(ReadLine());
}

std::string Console::InputText() {
  return FirstField(ReadLine());
}

void Console::DelaySeconds(double seconds) {
  const double clamped = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, kMaxDelaySeconds);
  machine_.WaitTicks(static_cast<int>(std::nearbyint(clamped * kTicksPerSecond)));
}

}  // namespace plotmere
