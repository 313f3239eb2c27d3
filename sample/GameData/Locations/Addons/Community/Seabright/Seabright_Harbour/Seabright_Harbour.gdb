Seabright_Harbour
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Seabright Harbour Sprint
  EventName = Seabright Harbour Sprint
  VenueName = Seabright Harbour Front
  Location = Seabright
  Length = 1.98 km
  TrackType = Street Circuit
  RaceLaps = 20
  GarageDepth = 2.0
}
