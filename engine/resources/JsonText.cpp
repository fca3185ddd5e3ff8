/*
 * Turns JSON text into a DOM value, or into a message naming the byte of the fault. The DOM parse
 * runs first; when its exception carries no position, locate reads the text again through
 * FaultLocator to find one.
 */
#include "engine/resources/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

// Accepts every value and keeps the first fault: the DOM parser reports some faults (a number
// out of range) without the place, which a second, reading-only pass recovers.
class FaultLocator : public nlohmann::json_sax<json> {
public:
  std::size_t position = 0;
  std::string token;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false stops the pass, so position stays at the first fault.
  bool parse_error(std::size_t at, const std::string& last, const nlohmann::detail::exception&) override {
    position = at;
    token = last;
    return false;
  }
};

std::string locate(std::string_view text, const char* what) {
  FaultLocator locator;
  // The result is ignored, as the text is already known to be faulty; position would stay 0 if
  // this pass found nothing wrong.
  json::sax_parse(text, &locator);
  return std::string(what) + " at byte " + std::to_string(locator.position);
}

}  // namespace

std::optional<json> JsonText::parse(std::string_view text, std::string& error) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    error = "syntax error at byte " + std::to_string(e.byte);
  } catch (const json::out_of_range&) {
    error = locate(text, "a number too large");
  } catch (const json::exception&) {
    // json::exception is the base of the two types above, so it has to be caught last.
    error = locate(text, "an unreadable value");
  }
  return std::nullopt;
}

}  // namespace engine
