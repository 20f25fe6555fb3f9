/*
 * Works on the float's bit pattern through std::bit_cast, since XOR needs an integer; the same XOR
 * with _salt masks and unmasks.
 */
#include "core/SecureFloat.h"

#include "core/Culture.h"
#include "core/SecureMask.h"

#include <bit>

SecureFloat::SecureFloat(float number) : _value(0), _salt(Idle::DrawSecureMask()) {
    _value = std::bit_cast<std::int32_t>(number) ^ _salt;
}

SecureFloat::operator float() const {
    return std::bit_cast<float>(_value ^ _salt);
}

std::string SecureFloat::ToString() const {
    return Idle::Culture::Current().FormatGeneral(static_cast<float>(*this), 7);
}
