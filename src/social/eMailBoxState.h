#pragma once
// The mail box's tab, the first item of its parameters.

enum class MailBoxState { SYSTEM = 0, FRIEND = 1, INAPP = 2 };
