Seabright_Street
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Seabright Street Race
  EventName = Seabright Street Race
  VenueName = Seabright Harbour Front
  Location = Seabright
  Length = 3.33 km
  TrackType = Street Circuit
  RaceLaps = 20
  GarageDepth = 2.0
}
