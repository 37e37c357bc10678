// The engine's tagged value: one of none, byte, int, float, double, bool, string,
// vector, map or int-key map (type codes 0 to 9 in that order), with the loose
// conversions configuration data relies on (a string "12" reads as the int 12).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Construct with a bucket count as the hint: ValueMap map(10).
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

class Value {
public:
    enum class Type {
        NONE = 0,
        BYTE,
        INTEGER,
        FLOAT,
        DOUBLE,
        BOOLEAN,
        STRING,
        VECTOR,
        MAP,
        INT_KEY_MAP,
    };

    static const Value Null;

    Value();
    explicit Value(unsigned char v);
    explicit Value(int v);
    explicit Value(unsigned int v); // stored as an int, bits kept
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(bool v);
    explicit Value(const char* v); // null gives an empty string
    explicit Value(const std::string& v);
    explicit Value(std::string&& v);
    explicit Value(const ValueVector& v);
    explicit Value(ValueVector&& v);
    explicit Value(const ValueMap& v);
    explicit Value(ValueMap&& v);
    explicit Value(const ValueMapIntKey& v);
    explicit Value(ValueMapIntKey&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();

    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    Value& operator=(unsigned char v) { return *this = Value(v); }
    Value& operator=(int v) { return *this = Value(v); }
    Value& operator=(unsigned int v) { return *this = Value(v); }
    Value& operator=(float v) { return *this = Value(v); }
    Value& operator=(double v) { return *this = Value(v); }
    Value& operator=(bool v) { return *this = Value(v); }
    Value& operator=(const char* v) { return *this = Value(v); }
    Value& operator=(const std::string& v) { return *this = Value(v); }
    Value& operator=(const ValueVector& v) { return *this = Value(v); }
    Value& operator=(const ValueMap& v) { return *this = Value(v); }
    Value& operator=(const ValueMapIntKey& v) { return *this = Value(v); }

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::NONE; }

    // Scalar conversions: numbers convert between each other, bools are 0 or 1,
    // strings are parsed from their leading characters (0 when there is no number),
    // none and containers give 0 / false.
    unsigned char asByte() const;
    int asInt() const;
    unsigned int asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    // Strings "", "0" and "false" are false; every other string is true.
    bool asBool() const;
    // Numbers as short text ("12", "1.5"), bools "true"/"false", none and containers "".
    std::string asString() const;
    // The held string itself; an empty string for every other type.
    const std::string& asStringRef() const;

    // The held container; an empty one for every other type. The non-const forms on a
    // value of another type log an assertion line and hand out a scratch container.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    // A readable dump for logs and test failures, nested containers included.
    std::string getDescription() const;

    void clear();

private:
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type m_type = Type::NONE;
    union Field {
        unsigned char byteValue;
        int intValue;
        float floatValue;
        double doubleValue;
        bool boolValue;
        std::string* stringValue;
        ValueVector* vectorValue;
        ValueMap* mapValue;
        ValueMapIntKey* intKeyMapValue;
    } m_field {};
};

} // namespace engine
