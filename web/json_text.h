// A JSON text written piece by piece: what the web page's calls into the
// form return. Standard library only.
#pragma once

#include <string>
#include <string_view>

namespace bitconv::web {

class JsonText {
public:
    // An object's member: its name, then its value.
    JsonText& Key(std::string_view name)
    {
        Separate();
        Quoted(name);
        text_ += ':';
        fresh_ = true;
        return *this;
    }

    JsonText& String(std::string_view value)
    {
        Separate();
        Quoted(value);
        return *this;
    }

    JsonText& Number(long long value)
    {
        Separate();
        text_ += std::to_string(value);
        return *this;
    }

    JsonText& Bool(bool value)
    {
        Separate();
        text_ += value ? "true" : "false";
        return *this;
    }

    JsonText& Null()
    {
        Separate();
        text_ += "null";
        return *this;
    }

    JsonText& BeginObject() { return Open('{'); }
    JsonText& EndObject() { return Close('}'); }
    JsonText& BeginArray() { return Open('['); }
    JsonText& EndArray() { return Close(']'); }

    const std::string& Text() const { return text_; }

private:
    void Quoted(std::string_view value)
    {
        text_ += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (byte < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_ += kHex[byte >> 4];
                text_ += kHex[byte & 15];
            } else {
                text_ += c; // UTF-8 as it is
            }
        }
        text_ += '"';
    }

    // A comma before every value but the first in its object or array, and
    // but a member's value after its name.
    void Separate()
    {
        if (!fresh_) text_ += ',';
        fresh_ = false;
    }
    JsonText& Open(char bracket)
    {
        Separate();
        text_ += bracket;
        fresh_ = true;
        return *this;
    }
    JsonText& Close(char bracket)
    {
        text_ += bracket;
        fresh_ = false;
        return *this;
    }

    std::string text_;
    bool fresh_ = true;
};

} // namespace bitconv::web
