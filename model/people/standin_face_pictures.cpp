#include "standin_face_pictures.h"

FACE_PICTURE_SERVICES& face_picture_services() {
    static FACE_PICTURE_SERVICES services;
    return services;
}

void standin_reset_face_picture_services() {
    face_picture_services() = FACE_PICTURE_SERVICES();
}
