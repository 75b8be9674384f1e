#pragma once
// Stand-in for the two program-wide values of person generation that the region queries use:
// the origin region a generated person must come from, and the list of origin cities that
// the query fills for it.
class PTRARRAY;
class REGION;

// Null when person generation sets no origin region.
extern REGION* origin_region;
// Non-owning list of CITY pointers.
PTRARRAY& origin_city_list();
