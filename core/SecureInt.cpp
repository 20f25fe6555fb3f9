/*
 * Holds an int XOR-ed with a drawn mask: 5 under mask 3 is stored as 6.
 */
#include "core/SecureInt.h"

#include "core/Culture.h"
#include "core/SecureMask.h"

SecureInt::SecureInt(int number) : _value(0), _offset(Idle::DrawSecureMask()) {
    _value = number ^ _offset;
}

std::string SecureInt::ToString() const {
    return Idle::Culture::Current().FormatInteger(static_cast<int>(*this));
}
