#pragma once
// The sign-in platform of an account and of an account link; single bits. The account record and
// the session request name it too, below the sign-in manager.

enum class EPlatform { Guest = 1, Facebook = 2, Apple = 4, Google = 8 };
