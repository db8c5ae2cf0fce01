#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vrel::forms {

// Writes JSON one value at a time: key() before each member of an object, the commas between
// members and elements are the writer's own business. Strings are taken as UTF-8 and written as
// they are, with quotes, backslashes and control characters escaped.
class JsonWriter {
  public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    JsonWriter& key(std::string_view name) {
        separate();
        quoted(name);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    void value(std::string_view text) {
        separate();
        quoted(text);
    }
    // A literal would otherwise be taken as a bool.
    void value(const char* text) { value(std::string_view(text)); }
    void value(int number) {
        separate();
        out_ += std::to_string(number);
    }
    void value(bool flag) {
        separate();
        out_ += flag ? "true" : "false";
    }
    void null() {
        separate();
        out_ += "null";
    }

    const std::string& text() const { return out_; }

  private:
    void open(char bracket) {
        separate();
        out_ += bracket;
        first_.push_back(true);
    }
    void close(char bracket) {
        first_.pop_back();
        out_ += bracket;
    }
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (first_.empty())
            return;
        if (!first_.back())
            out_ += ',';
        first_.back() = false;
    }
    // UTF-8 passes through; quotes, backslashes and control characters are escaped.
    void quoted(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

// A rectangle as {"left", "top", "width", "height"}, the one shape that every JSON of the
// project gives it; Rect is any type with those four members.
template <class Rect>
void writeRect(JsonWriter& json, const Rect& rect) {
    json.beginObject();
    json.key("left").value(rect.left);
    json.key("top").value(rect.top);
    json.key("width").value(rect.width);
    json.key("height").value(rect.height);
    json.endObject();
}

}  // namespace vrel::forms
