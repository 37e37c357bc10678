/*
 * Holds one value of a changing type: a tag, m_type, says which member of m_field is live, and
 * strings and containers sit behind heap pointers that the value owns alone. Copying, moving and
 * destroying all go through copyFrom, moveFrom and clear, which keep the tag and the pointer in
 * step. The scalar and string getters convert between types where they can and otherwise give
 * zero, false or an empty string. The container getters never convert: on a wrong type they return
 * a shared empty container.
 */
#include "engine/value/Value.h"

#include "engine/base/Diagnostics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace engine {

const Value Value::Null;

namespace {

// Gives asStringRef something to refer to that outlives the call.
const std::string& emptyString()
{
    static const std::string empty;
    return empty;
}

// Short round-trip texts: 1.5 is "1.5", not "1.500000".
std::string numberText(double v, int digits)
{
    // %g drops trailing zeros and turns to an exponent for large numbers, so 1e20 becomes "1e+20".
    // At the 7 or 16 digits used here the text stays far below 64 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    return buffer;
}

double parseDouble(const std::string& s)
{
    // Reads the leading number and ignores the rest: "1.5abc" gives 1.5, and a text with no number
    // gives 0.
    return std::strtod(s.c_str(), nullptr);
}
// atoi-like but without its undefined overflow: out-of-range texts are clamped.
long long parseInteger(const std::string& s)
{
    // Stops at the first character that is no digit, so "12abc" gives 12, "1e3" gives 1 and "abc"
    // gives 0.
    return std::strtoll(s.c_str(), nullptr, 10);
}

// Cuts toward zero inside the range and sticks to the limits outside it: for int, −1.9 gives −1
// and 1e10 gives 2147483647. NaN is sorted out first because its comparisons are all false and it
// would reach the cast.
template <typename Int> Int fromDouble(double v)
{
    // A float out of the target's range is undefined to convert; clamp it first.
    if (std::isnan(v))
        return 0;
    const double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // The largest 64-bit integer has no exact double and rounds up, so the test below must be >=
    // and not >.
    const double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo)
        return std::numeric_limits<Int>::min();
    if (v >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

} // namespace

Value::Value() = default;
Value::Value(unsigned char v)
    : m_type(Type::BYTE)
{
    m_field.byteValue = v;
}
Value::Value(int v)
    : m_type(Type::INTEGER)
{
    m_field.intValue = v;
}
Value::Value(unsigned int v)
    : m_type(Type::INTEGER)
{
    // There is no unsigned type tag: 4294967295 is kept as −1. asUnsignedInt turns it back, while
    // asInt, asDouble and asString see −1.
    m_field.intValue = static_cast<int>(v);
}
Value::Value(float v)
    : m_type(Type::FLOAT)
{
    m_field.floatValue = v;
}
Value::Value(double v)
    : m_type(Type::DOUBLE)
{
    m_field.doubleValue = v;
}
Value::Value(bool v)
    : m_type(Type::BOOLEAN)
{
    m_field.boolValue = v;
}
// Without this overload a string literal would pick the bool constructor, as pointer to bool is a
// built-in conversion. A null pointer becomes an empty string.
Value::Value(const char* v)
    : m_type(Type::STRING)
{
    m_field.stringValue = new std::string(v ? v : "");
}
Value::Value(const std::string& v)
    : m_type(Type::STRING)
{
    m_field.stringValue = new std::string(v);
}
Value::Value(std::string&& v)
    : m_type(Type::STRING)
{
    m_field.stringValue = new std::string(std::move(v));
}
Value::Value(const ValueVector& v)
    : m_type(Type::VECTOR)
{
    m_field.vectorValue = new ValueVector(v);
}
Value::Value(ValueVector&& v)
    : m_type(Type::VECTOR)
{
    m_field.vectorValue = new ValueVector(std::move(v));
}
Value::Value(const ValueMap& v)
    : m_type(Type::MAP)
{
    m_field.mapValue = new ValueMap(v);
}
Value::Value(ValueMap&& v)
    : m_type(Type::MAP)
{
    m_field.mapValue = new ValueMap(std::move(v));
}
Value::Value(const ValueMapIntKey& v)
    : m_type(Type::INT_KEY_MAP)
{
    m_field.intKeyMapValue = new ValueMapIntKey(v);
}
Value::Value(ValueMapIntKey&& v)
    : m_type(Type::INT_KEY_MAP)
{
    m_field.intKeyMapValue = new ValueMapIntKey(std::move(v));
}

Value::Value(const Value& other)
{
    copyFrom(other);
}
// Being noexcept lets a growing std::vector move its values instead of deep-copying them.
Value::Value(Value&& other) noexcept
{
    moveFrom(other);
}
Value::~Value()
{
    clear();
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // Copy first: other may live inside this value's own container.
        Value copy(other);
        // The copy is complete by now, so an allocation that throws leaves this value as it was.
        // After moveFrom the local holds nothing and its destructor frees nothing.
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        // The source may be an element of this value's own vector or map, which clear() deletes;
        // its content is taken out before that.
        Value taken(std::move(other));
        clear();
        moveFrom(taken);
    }
    return *this;
}

// Makes a deep copy, nested containers included. It overwrites m_field without freeing it, so this
// value must hold nothing yet, as in the copy constructor.
void Value::copyFrom(const Value& other)
{
    m_type = other.m_type;
    switch (other.m_type) {
    case Type::STRING:
        m_field.stringValue = new std::string(*other.m_field.stringValue);
        break;
    case Type::VECTOR:
        m_field.vectorValue = new ValueVector(*other.m_field.vectorValue);
        break;
    case Type::MAP:
        m_field.mapValue = new ValueMap(*other.m_field.mapValue);
        break;
    case Type::INT_KEY_MAP:
        m_field.intKeyMapValue = new ValueMapIntKey(*other.m_field.intKeyMapValue);
        break;
    default:
        m_field = other.m_field;
        break;
    }
}

// Takes over the pointer without allocating. This value must hold nothing beforehand, or its old
// pointer would leak; the source ends as NONE so that the two never delete the same object.
void Value::moveFrom(Value& other) noexcept
{
    m_type = other.m_type;
    m_field = other.m_field;
    other.m_type = Type::NONE;
    other.m_field = {};
}

// Deleting a container destroys the values in it, which run their own clear() in turn.
void Value::clear()
{
    switch (m_type) {
    case Type::STRING:
        delete m_field.stringValue;
        break;
    case Type::VECTOR:
        delete m_field.vectorValue;
        break;
    case Type::MAP:
        delete m_field.mapValue;
        break;
    case Type::INT_KEY_MAP:
        delete m_field.intKeyMapValue;
        break;
    default:
        break;
    }
    // With the tag back at NONE, a second clear(), such as the destructor's, deletes nothing.
    m_type = Type::NONE;
    m_field = {};
}

bool Value::operator==(const Value& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::NONE:
        return true;
    case Type::BYTE:
        return m_field.byteValue == other.m_field.byteValue;
    case Type::INTEGER:
        return m_field.intValue == other.m_field.intValue;
    case Type::FLOAT:
        return m_field.floatValue == other.m_field.floatValue;
    case Type::DOUBLE:
        return m_field.doubleValue == other.m_field.doubleValue;
    case Type::BOOLEAN:
        return m_field.boolValue == other.m_field.boolValue;
    case Type::STRING:
        return *m_field.stringValue == *other.m_field.stringValue;
    case Type::VECTOR:
        return *m_field.vectorValue == *other.m_field.vectorValue;
    case Type::MAP:
        return *m_field.mapValue == *other.m_field.mapValue;
    case Type::INT_KEY_MAP:
        return *m_field.intKeyMapValue == *other.m_field.intKeyMapValue;
    }
    return false;
}

// Keeps the low 8 bits of an integer: 300 gives 44 and −1 gives 255. Floating values are first
// clamped to int and then cut the same way, so 300.7 also gives 44.
unsigned char Value::asByte() const
{
    switch (m_type) {
    case Type::BYTE:
        return m_field.byteValue;
    case Type::INTEGER:
        return static_cast<unsigned char>(m_field.intValue);
    case Type::FLOAT:
        return static_cast<unsigned char>(fromDouble<int>(m_field.floatValue));
    case Type::DOUBLE:
        return static_cast<unsigned char>(fromDouble<int>(m_field.doubleValue));
    case Type::BOOLEAN:
        return m_field.boolValue ? 1 : 0;
    case Type::STRING:
        return static_cast<unsigned char>(parseInteger(*m_field.stringValue));
    default:
        return 0;
    }
}

int Value::asInt() const
{
    switch (m_type) {
    case Type::BYTE:
        return m_field.byteValue;
    case Type::INTEGER:
        return m_field.intValue;
    case Type::FLOAT:
        return fromDouble<int>(m_field.floatValue);
    case Type::DOUBLE:
        return fromDouble<int>(m_field.doubleValue);
    case Type::BOOLEAN:
        return m_field.boolValue ? 1 : 0;
    case Type::STRING: {
        const long long v = parseInteger(*m_field.stringValue);
        // Clamped, where a plain cast would wrap: "3000000000" gives 2147483647.
        return static_cast<int>(
            std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    default:
        return 0;
    }
}

// Negative numbers depend on the type held: integer −1 wraps to 4294967295, but float −1.0 is
// clamped to 0.
unsigned int Value::asUnsignedInt() const
{
    switch (m_type) {
    case Type::FLOAT:
        return fromDouble<unsigned int>(m_field.floatValue);
    case Type::DOUBLE:
        return fromDouble<unsigned int>(m_field.doubleValue);
    case Type::STRING:
        // Not sent through asInt, which would clamp "3000000000" to the int maximum.
        return static_cast<unsigned int>(parseInteger(*m_field.stringValue));
    default:
        return static_cast<unsigned int>(asInt());
    }
}

// Other types pass through double, so large integers are rounded to float precision: 16777217
// gives 16777216.
float Value::asFloat() const
{
    switch (m_type) {
    case Type::FLOAT:
        return m_field.floatValue;
    default:
        return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const
{
    switch (m_type) {
    case Type::BYTE:
        return m_field.byteValue;
    case Type::INTEGER:
        return m_field.intValue;
    case Type::FLOAT:
        // Widening is exact and shows the float's own error: 0.1f reads as about 0.100000001.
        return m_field.floatValue;
    case Type::DOUBLE:
        return m_field.doubleValue;
    case Type::BOOLEAN:
        return m_field.boolValue ? 1.0 : 0.0;
    case Type::STRING:
        return parseDouble(*m_field.stringValue);
    default:
        return 0.0;
    }
}

bool Value::asBool() const
{
    switch (m_type) {
    case Type::BYTE:
        return m_field.byteValue != 0;
    case Type::INTEGER:
        return m_field.intValue != 0;
    case Type::FLOAT:
        return m_field.floatValue != 0.0f;
    case Type::DOUBLE:
        return m_field.doubleValue != 0.0;
    case Type::BOOLEAN:
        return m_field.boolValue;
    case Type::STRING: {
        const std::string& s = *m_field.stringValue;
        // These three texts alone are false; the match is exact, so "0.0" and "False" are true.
        return !(s.empty() || s == "0" || s == "false");
    }
    default:
        return false;
    }
}

std::string Value::asString() const
{
    switch (m_type) {
    case Type::BYTE:
        return std::to_string(m_field.byteValue);
    case Type::INTEGER:
        return std::to_string(m_field.intValue);
    case Type::FLOAT:
        // Few enough digits to hide binary noise: 0.1f prints as "0.1". Larger numbers are
        // rounded, so 16777216 prints as "1.677722e+07".
        return numberText(m_field.floatValue, 7);
    case Type::DOUBLE:
        return numberText(m_field.doubleValue, 16);
    case Type::BOOLEAN:
        return m_field.boolValue ? "true" : "false";
    case Type::STRING:
        return *m_field.stringValue;
    default:
        // Null and containers have no plain text here; getDescription writes them out.
        return std::string();
    }
}

// Never converts: an integer 5 gives the empty string here, though asString gives "5". The
// reference holds only until this value is changed or destroyed.
const std::string& Value::asStringRef() const
{
    return m_type == Type::STRING ? *m_field.stringValue : emptyString();
}

const ValueVector& Value::asValueVector() const
{
    // One empty vector shared by all such calls, so the returned reference stays valid.
    static const ValueVector empty;
    return m_type == Type::VECTOR ? *m_field.vectorValue : empty;
}

const ValueMap& Value::asValueMap() const
{
    static const ValueMap empty;
    return m_type == Type::MAP ? *m_field.mapValue : empty;
}

const ValueMapIntKey& Value::asIntKeyMap() const
{
    static const ValueMapIntKey empty;
    return m_type == Type::INT_KEY_MAP ? *m_field.intKeyMapValue : empty;
}

// NOTE: the scratch containers are emptied on every wrong-type call; writes into them
// are lost by design, as the caller asked a value for a container it does not hold.
ValueVector& Value::asValueVector()
{
    if (m_type == Type::VECTOR)
        return *m_field.vectorValue;
    ENGINE_ASSERT(false, "Value::asValueVector on a value that holds no vector");
    // Shared by all wrong-type calls: a reference kept from one call is emptied by the next.
    static ValueVector scratch;
    scratch.clear();
    return scratch;
}

ValueMap& Value::asValueMap()
{
    if (m_type == Type::MAP)
        return *m_field.mapValue;
    ENGINE_ASSERT(false, "Value::asValueMap on a value that holds no map");
    static ValueMap scratch;
    scratch.clear();
    return scratch;
}

ValueMapIntKey& Value::asIntKeyMap()
{
    if (m_type == Type::INT_KEY_MAP)
        return *m_field.intKeyMapValue;
    ENGINE_ASSERT(false, "Value::asIntKeyMap on a value that holds no int-key map");
    static ValueMapIntKey scratch;
    scratch.clear();
    return scratch;
}

// Text for people to read, built by calling itself on nested values: a map with a = 1 and b = "x"
// can give {a: 1, b: "x"}. Quotes inside strings are not escaped and map keys stand bare, so it
// cannot be parsed back reliably.
std::string Value::getDescription() const
{
    switch (m_type) {
    case Type::NONE:
        return "null";
    case Type::STRING:
        return "\"" + *m_field.stringValue + "\"";
    case Type::VECTOR: {
        std::string text = "[";
        for (size_t i = 0; i < m_field.vectorValue->size(); ++i)
            text += (i ? ", " : "") + (*m_field.vectorValue)[i].getDescription();
        return text + "]";
    }
    case Type::MAP: {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : *m_field.mapValue) {
            text += (first ? "" : ", ") + key + ": " + value.getDescription();
            first = false;
        }
        return text + "}";
    }
    case Type::INT_KEY_MAP: {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : *m_field.intKeyMapValue) {
            text += (first ? "" : ", ") + std::to_string(key) + ": " + value.getDescription();
            first = false;
        }
        return text + "}";
    }
    // The remaining types are scalars, which asString writes without quotes.
    default:
        return asString();
    }
}

} // namespace engine
