#pragma once
// The career score behind a coach's reputation (and a human manager's): how his teams did in the
// seasons he worked for them, weighted by how recent the seasons are and how strong the leagues.
#include <cstdint>
#include <memory>
#include <vector>

class TEAM_HISTORY;

// The terms of one career score, for the screens and the tools that show how it came about.
struct CAREER_SCORE {
    int32_t kept = 0;          // seasons of the role kind that count
    int32_t major_seasons = 0; // full seasons at the top level
    int32_t wins = 0, losses = 0;
    double sum = 0;      // the weighted season scores plus the top-level seasons and the record term
    int32_t level = 0;   // the result: 1, 20, or 40..180
    bool scored = false; // the seasons were weighed (not cut short by a short career)
};

// The career level (1, 20, or 40..180) of the entries of role kind `role_kind`; manager and
// bench-coach seasons count for each other. A human manager's own career weighs his money
// seasons differently. The derived statistics of the entries it reads are computed in place.
int32_t career_score(std::vector<std::unique_ptr<TEAM_HISTORY>>& career, int32_t role_kind, bool human_career,
                     CAREER_SCORE* terms = nullptr);
