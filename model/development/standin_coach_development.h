#pragma once
// Stand-in for the weekly development of a coach's ratings until the development code grows
// coaches: his ratings stay as they are.
class DEVELOP_PERSON;

void develop_coach(DEVELOP_PERSON& context);
