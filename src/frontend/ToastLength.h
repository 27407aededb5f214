#pragma once
// How long a toast stays up: Normal plays the clip "toast_message", Long "toast_message_long".
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class ToastLength { Normal = 0, Long = 1 };

const EnumInfo& DescribeEnum(ToastLength);

}  // namespace sp
