#pragma once
// Stand-in for the job values of a coach (manager, pitching coach, hitting coach, scout, doctor)
// until the coaches code derives them from his ratings. Until then they keep their values.
class COACH;

void compute_coach_job_values(COACH& coach);
