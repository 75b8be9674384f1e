#pragma once
// Stand-in for the picture code's photo path of a person (relative to the person pictures
// folder) until it lands: no person has one, so reports fall back to logos.
#include <string>

class PERSON;

std::string get_person_photo_path(const PERSON& person);
