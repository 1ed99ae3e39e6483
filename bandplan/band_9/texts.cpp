// The stored texts of the 9 MHz band plan.
#include "bandplan/band_9/texts.h"

// send_stack sends this text at 9292 and 9698 under cond(6). It is written in capitals without
// diacritics. Its multi-space gaps are kept as they stand, between the leading run of A and the
// closing run of K.
const char vietnamese_press[] =
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA THONG TAN XA VIET NAM  HA NOI  =  SAN PHAM MOI GIUP GIAM MO HOI TAY  "
    "CHAN VA CO THE  =  VIEN NGHIEN CUU DUOC LIEU TRUNG UONG VUA GIOI THIEU MOT LOAI KEM BOI VA MOT LOAI "
    "BOT RAC CHIET XUAT TU LA TRA XANH VA PHEN CHUA  DUNG CHO NGUOI HAY RA NHIEU MO HOI O LONG BAN TAY  "
    "BAN CHAN VA NACH      THEO CAC BAC SI CUA BENH VIEN DA LIEU  SAU HAI TUAN SU DUNG LUONG MO HOI GIAM "
    "GAN MOT NUA MA KHONG GAY KICH UNG DA   SAN PHAM DA DUOC BO Y TE CHO PHEP LUU HANH VA CO BAN TAI CAC "
    "HIEU THUOC O HA NOI  HAI PHONG VA THANH PHO HO CHI MINH     NGHXEN CUU TIEP THEO SE THU NGHIEM    "
    "TUAWN SAU CO MAT TAI HOI CHO TIEU DUNG  KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK";

// send_stack sends this at 9060 in minutes 0 to 9. Between the opening and closing 77777 77777
// pairs sit 28 five-figure groups, which makes 32 counting the four 77777 groups, the same figure
// as after the slash. The text ends with = = 0 0 0.
const char numbers_554[] =
    "554/32 = = 77777 77777 62606 56979 18165 01442 21976 12425 11319 14671 24319 36877 71716 45125 "
    "75234 30770 05264 32981 42464 92697 88654 31414 05353 44413 16647 45700 89791 68852 42006 03231 "
    "77777 77777 = = 0 0 0";

// This holds only the body; tfc_anmt at 9150 sends the 275/30 heading just before it. Between the
// leading and closing = = there are 30 five-figure groups, which matches the /30. The text ends
// with 000.
const char numbers_275[] =
    " = = 71111 97670 72333 34251 76060 58847 75500 99905 55969 67889 32528 43239 69061 67020 85055 "
    "64845 44644 52279 66886 36127 94547 60611 03236 58068 25996 88117 96023 96099 14750 59571 = = 000";

// This is used at 9369 under cond(9). Each of the 22 groups appears twice in succession, 44 groups
// in all, between the heading and the = =. The trailing figures repeat the heading's 93 and 22,
// each twice.
const char numbers_555[] =
    "555 654 22 93 22 = 62161 62161 10729 10729 68978 68978 95314 95314 78997 78997 88710 88710 99258 "
    "99258 16156 16156 56712 56712 82509 82509 49233 49233 45379 45379 51816 51816 56787 56787 28860 "
    "28860 88536 88536 99033 99033 84446 84446 50326 50326 31733 31733 74428 74428 91507 91507 = = 93 93 "
    "22 22 0 0 0";

// The text is all lower case, with commas and full stops spelled out as coma and punto. News items
// are divided by =, and most items open with a place name and a full stop. The whole text closes
// with + de cla qru.
const char cuban_press_001[] =
    "cq cq cq de cla cla = noticiero radial para la flota mercante y pesquera cubana = se transmite de "
    "lunes a sabado a las 2000 gmt coma y se repite a las 0700 gmt del dia siguiente punto = la habana. "
    "el consejo de ministros aprobo hoy el plan de la zafra azucarera coma que comenzara en noviembre en "
    "todas las provincias del pais punto los centrales de camaguey y oriente molieron ya mas de lo "
    "previsto para la fecha punto = cienfuegos. entro en servicio el nuevo muelle de la terminal "
    "azucarera coma capaz de cargar dos buques a la vez coma informo la direccion del puerto punto los "
    "trabajadores portuarios cumplieron el plan del trimestre con quince dias de adelanto punto = "
    "santiago de cuba. la flota camaronera regreso a puerto con una captura record coma segun el "
    "director de la empresa pesquera provincial punto se felicita a las tripulaciones de los barcos cayo "
    "largo y cayo coco por su trabajo punto = moscu. el presidente del consejo de ministros de la union "
    "sovietica recibio a una delegacion cubana encabezada por el ministro de la industria pesquera punto "
    "ambas partes firmaron un acuerdo de cooperacion para la construccion de nuevos buques de pesca "
    "punto el acuerdo preve tambien la formacion de tecnicos cubanos en los astilleros de leningrado y "
    "kaliningrado coma y el suministro de redes y motores punto = managua. el gobierno de nicaragua "
    "agradecio la ayuda de los medicos y maestros cubanos que trabajan en la costa atlantica coma donde "
    "las lluvias causaron graves danos punto un barco cubano llego a puerto cabezas con medicinas coma "
    "alimentos y materiales de construccion para los damnificados punto = luanda. el presidente de la "
    "republica popular de angola inauguro una escuela de pesca coma construida con la colaboracion de "
    "especialistas cubanos en el puerto de namibe punto = nueva york. el secretario general de las "
    "naciones unidas pidio a los paises industrializados que aumenten su ayuda a los paises en "
    "desarrollo coma ante la grave crisis economica mundial punto la asamblea general discutira el tema "
    "la proxima semana punto = hanoi. los pescadores vietnamitas de la provincia de quang ninh "
    "recibieron cuatro barcos donados por el pueblo de cuba coma informo la agencia de prensa vietnamita "
    "punto = ginebra. la conferencia de la organizacion maritima internacional aprobo nuevas normas para "
    "la seguridad de la vida humana en el mar coma que entraran en vigor el ano proximo punto la "
    "delegacion cubana apoyo el acuerdo punto = mexico. el puerto de veracruz recibio la visita del "
    "buque escuela cubano coma cuyos cadetes fueron recibidos por las autoridades del estado punto = la "
    "habana. el instituto de meteorologia informa que una onda tropical se mueve hacia el oeste al sur "
    "de jamaica coma con vientos de hasta cuarenta kilometros por hora punto se recomienda precaucion a "
    "las embarcaciones que navegan en el mar caribe punto = caracas. el equipo cubano de beisbol gano el "
    "campeonato centroamericano al vencer a venezuela seis carreras por dos anoche punto el lanzador "
    "derecho de la provincia de pinar del rio fue elegido el jugador mas valioso del torneo punto + de "
    "cla qru";

// The text is laid out as a radiotelegram: a numbered heading, then the addressee and the text,
// each after an =. STP stands in place of full stops. Each ship's call is spelled letter by letter
// and repeated once, with II II between the two copies.
const char qtc_203[] =
    "NR 203 SANFRANCISCO CALIF 140 24 1605 = COMMANDER HAWAIIAN SECTION COAST GUARD HONOLULU = FOLLOWING "
    "FOR SHIPS GUARDING FLIGHT STP AIRCRAFT NX 4127 CARRIES DIRECTION FINDER HOMING DEVICE COVERING 200 "
    "TO 1500 KCS STP REQUEST EACH SHIP TRANSMIT ON FREQUENCIES LISTED BELOW WHEN AIRCRAFT CALLS STP SS "
    "CORAL STAR CALL K G T D II II K G T D TRANSMITTERS 500 KCS AND 7500 KCS INTERMEDIATE SET 375 TO 500 "
    "KCS STP MV PACIFIC TRADER CALL W Q B M II II W Q B M TRANSMITTERS 425 KCS AND 6210 KCS LONG WAVE "
    "SET 200 TO 400 KCS STP SS MAUNA HALE CALL K D F N II II K D F N TRANSMITTERS 333 KCS AND 8410 KCS "
    "EMERGENCY SET 500 KCS STP SHIPS SEND LONG DASHES WITH CALL LETTERS FIVE MINUTES EACH QUARTER HOUR "
    "STP AIRCRAFT WILL TAKE BEARINGS AND REPORT POSITION ON 3105 KCS STP ACKNOWLEDGE RECEIPT BY RADIO = "
    "A B HOLLISTER";
