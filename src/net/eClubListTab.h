#pragma once
// The club list's tabs, which choose the list the server answers. Sent as "s_mode": R, L, W (the
// clubs the player asked to join), S (a search by name).

enum class eClubListTab { recommend = 0, list = 1, waiting = 2, search = 3 };
